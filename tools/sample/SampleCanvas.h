// An 8-bit picture in the sample palette, the drawing the sample pictures are
// made with, and the file writer that stores it as a BMP.
#pragma once
#include "framework/Base.h"

#include <string>
#include <vector>

// Named entries of the sample palette. Entry 0 is the transparent colour (the
// game takes its key from the first pixel of the palette picture); 16..207
// are a colour cube that backgrounds and fills choose from; 240 and 241 are
// the fonts' frame and text colours.
enum eSampleColor : unsigned char {
    C_KEY = 0,
    C_BLACK, C_DGREY, C_GREY, C_LGREY, C_WHITE,
    C_DBROWN, C_BROWN, C_TAN,
    C_DGREEN, C_GREEN, C_LGREEN,
    C_DRED, C_RED, C_ORANGE, C_YELLOW,
    C_CUBE_FIRST = 16,
    C_DBLUE = 208, C_BLUE, C_LBLUE, C_SKY, C_SKIN, C_PURPLE, C_PINK, C_CYAN, C_NAVY, C_GOLD,
    C_GREY_RAMP = 224, // 224..239: black to white
    C_FRAME = 240,
    C_TEXT = 241,
};

// The 256 colours (RGBQUAD order: blue, green, red, 0).
void GetSamplePalette(RGBQUAD (&aColors)[256]);
// Colour-cube entry of r, g, b (r 0..5, g 0..7, b 0..3).
unsigned char CubeColor(int r, int g, int b);

class cCanvas {
public:
    cCanvas(int nWidth, int nHeight, unsigned char cFill = C_KEY);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    unsigned char Get(int x, int y) const;
    // Outside the picture nothing is drawn.
    void Set(int x, int y, unsigned char c);
    void Fill(int x, int y, int w, int h, unsigned char c);
    void Frame(int x, int y, int w, int h, unsigned char c);
    void Ellipse(int x, int y, int w, int h, unsigned char c);
    // Rows of text, one character a pixel, each character looked up in the
    // legend pairs ("r" red ...); '.' and unknown characters leave the pixel.
    void Art(int x, int y, const char* const* lpRows, int nRows, const char* lpLegend, int nScale = 1);
    // Text in the built-in 5 x 7 letters (A-Z, 0-9, a few signs), each pixel
    // nScale square, 6 x nScale apart.
    void Text(int x, int y, const char* lpText, unsigned char c, int nScale = 1);
    static int TextWidth(const char* lpText, int nScale) { return (int)strlen(lpText) * 6 * nScale - nScale; }
    // A one-pixel outline in c around every drawn pixel of the w x h area
    // (the pixels next to it that are still transparent).
    void Outline(int x, int y, int w, int h, unsigned char c);
    // Copies a w x h area of src to (x, y), halved in size when bHalf.
    void Copy(int x, int y, const cCanvas& src, int sx, int sy, int w, int h, BOOL bHalf = FALSE);

    // The BMP file (8 bits, the sample palette, bottom-up rows).
    std::vector<unsigned char> ToBmp() const;

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<unsigned char> m_Pixels;
};

// Writes the bytes as the whole file, through a temporary beside it that
// replaces the file only when every byte is written; FALSE (logged) otherwise.
BOOL WriteWholeFile(const std::string& strPath, const std::vector<unsigned char>& data);
