// fonts.h — maps the font names the game asks for to the shipped fonts.
#pragma once

void InitFonts(int language);
