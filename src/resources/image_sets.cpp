// image_sets.cpp — the shared image sets, filled by the screens that load
// their motion files and kept for the whole run.
#include "resources/image.h"

_IMAGE imgLogo[32];
_IMAGE imgRect[4];
_IMAGE imgEvent[kImageSetCap];
_IMAGE imgNum[kImageSetCap];
_IMAGE imgNumIcon[kImageSetCap];
_IMAGE imgPlay[kImageSetCap];
_IMAGE imgMenu[kImageSetCap];
_IMAGE imgMenuIcon[kImageSetCap];
_IMAGE imgMenuIcon2[kImageSetCap];
_IMAGE imgOpUI[kImageSetCap];
_IMAGE imgEnemyIcon[kImageSetCap];
_IMAGE imgItemIcon[kImageSetCap];
_IMAGE imgTitle[kImageSetCap];
_IMAGE imgClear[kImageSetCap];
_IMAGE imgTuto[kImageSetCap];
_IMAGE imgWorld[kImageSetCap];
_IMAGE imgOver[kImageSetCap];
_IMAGE imgEnding[32];
_IMAGE imgTile[255];
