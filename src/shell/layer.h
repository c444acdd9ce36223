// layer.h — the application and its one game layer on the engine: design
// resolution, the three timers, the draw hook and the input handlers.
#pragma once

// Start-up on an engine that is already open: sets the design resolution
// for its surface, installs the layer's hooks and timers and starts the
// shell (InitShell). frameHook, when given, runs at the start of every
// engine frame with the number of frames run so far (scripts, snapshots).
void StartAppShell(void (*frameHook)(long frame));

// How often each slow tick has fired since StartAppShell.
long GetSecTickCount();
long GetSysSecTickCount();
