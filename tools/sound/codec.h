// codec.h — writing effects as Ogg Vorbis and music as MP3, and reading
// both back (for the report and the checks).
#pragma once

#include <string>

#include "levels.h"

namespace snd {

// Vorbis at a fixed quality. `serial` names the Ogg stream; a fixed value
// per file keeps rebuilds byte-identical.
bool WriteOgg(const Pcm& pcm, const std::string& path, int serial, std::string& error);

// MP3 with the encoder's delay and padding recorded in its info frame, so
// gapless decoders return exactly the samples given and a looping track
// repeats without a gap.
bool WriteMp3(const Pcm& pcm, const std::string& path, std::string& error);

bool ReadOgg(const std::string& path, Pcm& pcm, int& rate, std::string& error);
bool ReadMp3(const std::string& path, Pcm& pcm, int& rate, std::string& error);

}  // namespace snd
