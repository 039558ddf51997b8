#pragma once

/// Asks the X server to send a key's release only when the key is let go,
/// not with each automatic repeat. True when it will; false on other
/// platforms and on servers without the feature.
bool requestDetectableAutoRepeat();
