#pragma once

class Color;

// Fixed colours shared by the whole program, each made once on first use
// and kept until exit.

// (1, 1, 1, 1)
const Color& GetWhiteColor();
// (0, 0, 0, 1)
const Color& GetBlackColor();
