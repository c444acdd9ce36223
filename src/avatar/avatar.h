// avatar.h — animated fighting bodies: motions, combat state, drawing.
#pragma once

void InitAvtMotDB();
