// A character's graphic as the editor's previews draw it: kinds 0..3 from the
// graphic sheets' pictures (a character's shift picks its frame column), kind
// 4 from the special-character images, which are rebuilt from the database's
// list of special bitmaps.
#pragma once
#include "framework/Base.h"
#include "framework/Containers.h"
#include "framework/Dib.h"

#include <memory>
#include <vector>

class cEdBmpCharaExc;
class cEdChara;

class cCharaSpecialImages {
public:
    // Drops the images, then reads the picture of every entry from 1 whose
    // path is not empty. A file that cannot be read stops it and gives FALSE:
    // logged, and said in a box when bSay.
    BOOL Load(const cVector<cEdBmpCharaExc>& vList, BOOL bSay);
    void Release();
    // The picture of entry n and its cell side in map cells (1, or the giant
    // size); null for entry 0, an entry outside the list or one not read.
    const cDib* Get(int n, int* lpCells) const;

private:
    struct IMAGE {
        std::unique_ptr<cDib> lpPicture;
        int nCells;
    };
    std::vector<IMAGE> m_vImages;
};

extern cCharaSpecialImages g_CharaSpecialImages;

// Rebuilds the special-character images from the open project's list; a file
// that cannot be read is said in a box and gives FALSE (the database window's
// Apply).
BOOL LoadCharaSpecialBitmaps();

// Draws frame column nShift of character graphic nNumber at (x, y), halved
// when bHalf and each cell turned left to right when bMirror; a cell outside
// its picture shows the first picture's first cell.
void DrawCharaFrame(cDib& dest, int x, int y, int nNumber, int nShift, BOOL bHalf, BOOL bMirror = FALSE);
// Draws frame nFrame of special bitmap nNumber scaled to one cell at (x, y),
// halved when bHalf; nothing for a bitmap not read.
void DrawSpecialGraphic(cDib& dest, int x, int y, int nNumber, int nFrame, BOOL bHalf);

// Draws the character's graphic (kind, number and shift, facing left) at
// (x, y), halved when bHalf, with its mark over it when the mark is shown.
void DrawCharaGraphic(cDib& dest, int x, int y, const cEdChara& chara, BOOL bHalf);
