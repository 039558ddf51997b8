#include "support/started_form.h"

StartedForm::StartedForm(const StartUpChoices& choices) : FormFixture(folder.path().string()) {
    if (choices.mapIndex) {
        folder.write("Maps/maps.all", *choices.mapIndex);
    }
    if (!choices.mapPicture.empty()) {
        pictures.addFile(form.mapFolder() + "/" + choices.mapPicture, choices.mapWidthPx, choices.mapHeightPx);
    }
    clock.now = choices.clock_s;
    form.Form_Load();
}
