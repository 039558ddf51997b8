#include "layout.h"

#include "app/twips.h"
#include "main_window/main_form.h"

namespace layout {

int px(double twips) { return toPx(static_cast<float>(twips)); }

namespace {

Place placeOf(const ControlBase& c) { return {c.left, c.top, c.width, c.height}; }

template <class Cells>
std::vector<Place> placesOfAll(const Cells& cells) {
    std::vector<Place> places;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        places.push_back(placeOf(cells[i]));
    }
    return places;
}

void addPicture(Layout& l, const Picture& picture) {
    if (!picture.empty()) {
        l.pictureSizes[picture.id] = QSize(picture.widthPx, picture.heightPx);
    }
}

}  // namespace

Layout placesOf(const mainForm& form, const mainForm& designed) {
    Layout l;
    l.skyPanel = placeOf(form.Image1);
    l.readoutPanel = placeOf(form.Image2);
    l.mapFrame = placeOf(form.Image3);
    l.bottomStrip = placeOf(form.Image4);

    for (std::size_t i = 0; i < form.lblSatNum.size(); ++i) {
        Place bar = placeOf(form.barSignalStrength[i]);
        bar.width = form.vars.maxBarWidth;
        l.signalRows.push_back({placeOf(form.lblSatNum[i]), bar, placeOf(form.lblSigStrength[i])});
    }
    l.skyCentreX = form.vars.skyCenterX;
    l.skyCentreY = form.vars.skyCenterY;
    l.skyRadius = form.vars.skyRadius;

    for (const PictureControl* icon :
         {&form.imgAUTO, &form.imgNOFIX, &form.img2D, &form.img3D, &form.imgDGPSFix, &form.imgGPSFIX}) {
        l.fixIcons.push_back(placeOf(*icon));
    }
    l.latitudeCells = placesOfAll(form.MDLat);
    l.longitudeCells = placesOfAll(form.MDLong);

    l.page = placeOf(form.pMap);
    l.pageKeys = {placeOf(form.ibMap1), placeOf(form.ibData), placeOf(form.ibSatP)};
    l.powerKey = placeOf(form.ibOnOff);

    addPicture(l, form.formPicture);
    for (std::size_t i = 1; i <= form.ilButtons.count(); ++i) {
        addPicture(l, form.ilButtons.image(i).picture);
    }
    for (const ControlRef& ref : designed.windowControls.frontToBack()) {
        if (ref.kind == ControlKind::picture || ref.kind == ControlKind::pictureButton) {
            addPicture(l, static_cast<const PictureControl&>(*ref.control).picture());
        }
    }
    return l;
}

}  // namespace layout
