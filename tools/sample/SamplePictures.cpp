#include "framework/Base.h"
#include "tools/sample/SampleFiles.h"
#include "tools/sample/SampleCanvas.h"
#include "tools/sample/SampleStage.h"
#include "game/data/UserOptions.h"
#include "game/shell/PaletteVariant.h"

namespace {

const int CELL = 32;

// Frames of the hero's row on the character sheet, facing right (the game
// mirrors the sheet for the other facing).
enum { POSE_STAND, POSE_WALK1, POSE_WALK2, POSE_JUMP, POSE_SHOT };

void DrawHero(cCanvas& c, int x, int y, int nPose)
{
    // Legs and shoes first, so the body covers their tops.
    switch (nPose) {
    case POSE_WALK1:
        c.Fill(x + 8, y + 23, 5, 6, C_GREY);
        c.Fill(x + 19, y + 23, 5, 6, C_GREY);
        c.Fill(x + 6, y + 28, 7, 3, C_DBROWN);
        c.Fill(x + 19, y + 28, 8, 3, C_DBROWN);
        break;
    case POSE_WALK2:
        c.Fill(x + 13, y + 23, 6, 6, C_GREY);
        c.Fill(x + 12, y + 28, 9, 3, C_DBROWN);
        break;
    case POSE_JUMP:
        c.Fill(x + 9, y + 22, 5, 5, C_GREY);
        c.Fill(x + 18, y + 22, 5, 7, C_GREY);
        c.Fill(x + 7, y + 25, 6, 3, C_DBROWN);
        c.Fill(x + 18, y + 27, 8, 3, C_DBROWN);
        break;
    default:
        c.Fill(x + 10, y + 23, 5, 6, C_GREY);
        c.Fill(x + 17, y + 23, 5, 6, C_GREY);
        c.Fill(x + 9, y + 28, 6, 3, C_DBROWN);
        c.Fill(x + 17, y + 28, 7, 3, C_DBROWN);
        break;
    }
    // Body: a green tunic with a belt.
    c.Fill(x + 10, y + 15, 12, 9, C_GREEN);
    c.Fill(x + 10, y + 20, 12, 2, C_DBROWN);
    c.Set(x + 16, y + 20, C_GOLD);
    // Head: spiky hair, face, eye, a blue headband whose ends fly behind.
    c.Fill(x + 10, y + 6, 12, 9, C_SKIN);
    c.Fill(x + 9, y + 2, 14, 5, C_DBROWN);
    for (int i = 0; i < 4; i++) {
        c.Fill(x + 9 + i * 4, y + 1, 2, 1, C_DBROWN);
    }
    c.Fill(x + 9, y + 6, 4, 5, C_DBROWN);
    c.Fill(x + 10, y + 6, 12, 2, C_BLUE);
    c.Fill(x + 5, y + 7, 5, 2, C_BLUE);
    c.Fill(x + 18, y + 9, 2, 3, C_BLACK);
    // Arms.
    switch (nPose) {
    case POSE_JUMP:
        c.Fill(x + 21, y + 8, 3, 8, C_GREEN);
        c.Fill(x + 21, y + 5, 3, 3, C_SKIN);
        c.Fill(x + 7, y + 16, 3, 5, C_GREEN);
        break;
    case POSE_SHOT:
        c.Fill(x + 20, y + 16, 8, 3, C_GREEN);
        c.Fill(x + 28, y + 15, 3, 4, C_SKIN);
        break;
    case POSE_WALK1:
        c.Fill(x + 7, y + 16, 3, 6, C_GREEN);
        c.Fill(x + 7, y + 22, 3, 2, C_SKIN);
        c.Fill(x + 21, y + 16, 3, 5, C_GREEN);
        c.Fill(x + 22, y + 21, 3, 2, C_SKIN);
        break;
    default:
        c.Fill(x + 8, y + 16, 3, 6, C_GREEN);
        c.Fill(x + 8, y + 22, 3, 2, C_SKIN);
        break;
    }
    c.Outline(x, y, CELL, CELL, C_BLACK);
}

// The hero seen from the front or from behind (the world map's walker),
// stepping with the left or the right foot.
void DrawHeroUpright(cCanvas& c, int x, int y, BOOL bBack, int nStep)
{
    c.Fill(x + 11, y + 24, 4, nStep == 0 ? 5 : 3, C_GREY);
    c.Fill(x + 17, y + 24, 4, nStep == 1 ? 5 : 3, C_GREY);
    c.Fill(x + 10, y + (nStep == 0 ? 28 : 26), 6, 3, C_DBROWN);
    c.Fill(x + 16, y + (nStep == 1 ? 28 : 26), 6, 3, C_DBROWN);
    c.Fill(x + 9, y + 15, 14, 9, C_GREEN);
    c.Fill(x + 9, y + 20, 14, 2, C_DBROWN);
    c.Fill(x + 6, y + 16, 3, 6, C_GREEN);
    c.Fill(x + 23, y + 16, 3, 6, C_GREEN);
    c.Fill(x + 6, y + 22, 3, 2, C_SKIN);
    c.Fill(x + 23, y + 22, 3, 2, C_SKIN);
    c.Fill(x + 10, y + 6, 12, 9, bBack ? C_DBROWN : C_SKIN);
    c.Fill(x + 9, y + 2, 14, 5, C_DBROWN);
    for (int i = 0; i < 4; i++) {
        c.Fill(x + 9 + i * 4, y + 1, 2, 1, C_DBROWN);
    }
    c.Fill(x + 10, y + 6, 12, 2, C_BLUE);
    if (bBack) {
        c.Fill(x + 15, y + 8, 2, 5, C_BLUE);
    } else {
        c.Fill(x + 13, y + 9, 2, 3, C_BLACK);
        c.Fill(x + 18, y + 9, 2, 3, C_BLACK);
    }
    c.Outline(x, y, CELL, CELL, C_BLACK);
}

// A round walker with feet that step in turn (frames 0 and 1), squashed in frame 2.
void DrawWalker(cCanvas& c, int x, int y, int nFrame, unsigned char cBody, unsigned char cFeet)
{
    if (nFrame == 2) {
        c.Ellipse(x + 3, y + 20, 26, 11, cBody);
        c.Fill(x + 10, y + 23, 3, 2, C_WHITE);
        c.Fill(x + 19, y + 23, 3, 2, C_WHITE);
        c.Outline(x, y, CELL, CELL, C_BLACK);
        return;
    }
    int nStep = nFrame == 0 ? 0 : 3;
    c.Fill(x + 6 + nStep, y + 27, 8, 4, cFeet);
    c.Fill(x + 18 - nStep, y + 27, 8, 4, cFeet);
    c.Fill(x + 9, y + 3, 3, 5, C_LGREY);
    c.Fill(x + 20, y + 3, 3, 5, C_LGREY);
    c.Ellipse(x + 3, y + 5, 26, 24, cBody);
    c.Fill(x + 16, y + 20, 10, 2, C_DRED);
    // Eyes look forward (to the right).
    c.Fill(x + 16, y + 10, 5, 6, C_WHITE);
    c.Fill(x + 23, y + 10, 4, 6, C_WHITE);
    c.Fill(x + 19, y + 12, 2, 3, C_BLACK);
    c.Fill(x + 25, y + 12, 2, 3, C_BLACK);
        c.Outline(x, y, CELL, CELL, C_BLACK);
}

// The knight: a walker in a grey helmet with a plume, frames as the walker's.
void DrawKnight(cCanvas& c, int x, int y, int nFrame)
{
    DrawWalker(c, x, y, nFrame, C_LGREY, C_DGREY);
    if (nFrame == 2) {
        return;
    }
    c.Fill(x + 7, y + 5, 18, 5, C_GREY);
    c.Fill(x + 14, y + 1, 4, 5, C_RED);
    c.Fill(x + 16, y + 9, 11, 2, C_DGREY);
    c.Outline(x, y, CELL, CELL, C_BLACK);
}

// A wooden sign on a post.
void DrawSign(cCanvas& c, int x, int y)
{
    c.Fill(x + 14, y + 16, 4, 16, C_DBROWN);
    c.Fill(x + 3, y + 3, 26, 15, C_TAN);
    c.Frame(x + 3, y + 3, 26, 15, C_DBROWN);
    for (int j = 0; j < 3; j++) {
        c.Fill(x + 7, y + 7 + j * 3, 18 - j * 5, 1, C_DBROWN);
    }
}

// A locked door of iron bands with a keyhole.
void DrawDoor(cCanvas& c, int x, int y)
{
    c.Fill(x + 2, y, CELL - 4, CELL, C_BROWN);
    for (int j = 4; j < CELL; j += 9) {
        c.Fill(x + 2, y + j, CELL - 4, 2, C_DGREY);
    }
    c.Ellipse(x + 13, y + 13, 6, 6, C_BLACK);
    c.Fill(x + 15, y + 17, 2, 5, C_BLACK);
    c.Frame(x + 2, y, CELL - 4, CELL, C_DBROWN);
}

// The lift: a plate of metal with rivets on a purple glow.
void DrawLift(cCanvas& c, int x, int y)
{
    c.Fill(x, y, CELL, 12, C_GREY);
    c.Fill(x, y, CELL, 2, C_WHITE);
    c.Fill(x, y + 10, CELL, 2, C_DGREY);
    for (int i = 4; i < CELL; i += 8) {
        c.Fill(x + i, y + 5, 2, 2, C_DGREY);
    }
    c.Fill(x + 4, y + 12, CELL - 8, CELL - 12, C_GREY);
    c.Fill(x + 8, y + 16, CELL - 16, 8, C_PURPLE);
    c.Frame(x, y, CELL, CELL, C_BLACK);
}

void DrawGround(cCanvas& c, int x, int y)
{
    c.Fill(x, y, CELL, CELL, C_BROWN);
    for (int j = 0; j < CELL; j += 4) {
        for (int i = (j / 4 % 2) * 4; i < CELL; i += 8) {
            c.Fill(x + i + (j * 5 % 3), y + j + 1, 2, 2, C_DBROWN);
        }
    }
    c.Fill(x, y, CELL, 7, C_GREEN);
    for (int i = 0; i < CELL; i += 4) {
        c.Fill(x + i, y + 7, 2, 2, C_GREEN);
        c.Set(x + i + 1, y + 1, C_LGREEN);
    }
    c.Fill(x, y, CELL, 1, C_LGREEN);
}

void DrawBrick(cCanvas& c, int x, int y)
{
    // Drawn on a cell of its own, so the bricks of the offset rows are cut
    // at the cell's edges.
    cCanvas cell(CELL, CELL, C_LGREY);
    for (int row = 0; row < 4; row++) {
        int nOffset = row % 2 ? 8 : 0;
        for (int i = -8; i < CELL; i += 16) {
            cell.Fill(i + nOffset + 1, row * 8 + 1, 14, 6, C_ORANGE);
            cell.Fill(i + nOffset + 1, row * 8 + 6, 14, 1, C_DRED);
        }
    }
    cell.Fill(0, CELL - 1, CELL, 1, C_DGREY);
    cell.Fill(CELL - 1, 0, 1, CELL, C_DGREY);
    c.Copy(x, y, cell, 0, 0, CELL, CELL);
}

void DrawStone(cCanvas& c, int x, int y)
{
    c.Fill(x, y, CELL, CELL, C_GREY);
    c.Fill(x, y, CELL, 2, C_LGREY);
    c.Fill(x, y, 2, CELL, C_LGREY);
    c.Fill(x, y + CELL - 2, CELL, 2, C_DGREY);
    c.Fill(x + CELL - 2, y, 2, CELL, C_DGREY);
    c.Fill(x + 8, y + 10, 4, 2, C_DGREY);
    c.Fill(x + 19, y + 20, 5, 2, C_DGREY);
}

void DrawPrize(cCanvas& c, int x, int y)
{
    c.Fill(x, y, CELL, CELL, C_GOLD);
    c.Fill(x + 2, y + 2, CELL - 4, CELL - 4, C_YELLOW);
    c.Frame(x, y, CELL, CELL, C_DBROWN);
    c.Fill(x + 14, y + 6, 4, 20, C_ORANGE);
    c.Fill(x + 6, y + 14, 20, 4, C_ORANGE);
    c.Fill(x + 11, y + 11, 10, 10, C_ORANGE);
}

// A spring block: a red plate on a grey coil.
void DrawSpring(cCanvas& c, int x, int y)
{
    c.Fill(x, y, CELL, CELL, C_DGREY);
    c.Fill(x + 2, y + 2, CELL - 4, 8, C_RED);
    for (int j = 12; j < CELL - 2; j += 6) {
        c.Fill(x + 6, y + j, CELL - 12, 3, C_LGREY);
    }
    c.Frame(x, y, CELL, CELL, C_BLACK);
}

// A conveyor belt to the right: dark rollers with light arrows.
void DrawBelt(cCanvas& c, int x, int y)
{
    c.Fill(x, y, CELL, CELL, C_GREY);
    c.Fill(x, y, CELL, 6, C_DGREY);
    for (int i = 0; i < 3; i++) {
        for (int k = 0; k < 4; k++) {
            c.Fill(x + 4 + i * 10 + k, y + 12 + k, 2, 8 - 2 * k, C_WHITE);
        }
    }
    c.Frame(x, y, CELL, CELL, C_BLACK);
}

// A gem; its second frame has a glint.
void DrawGem(cCanvas& c, int x, int y, int nFrame, unsigned char cMain, unsigned char cLight)
{
    for (int j = 0; j < 24; j++) {
        int nHalf = j < 8 ? 4 + j * 3 / 2 : 16 - (j - 8);
        c.Fill(x + 16 - nHalf, y + 4 + j, 2 * nHalf, 1, j < 8 ? cLight : cMain);
    }
    c.Outline(x, y, CELL, CELL, C_BLACK);
    if (nFrame) {
        c.Fill(x + 10, y + 8, 2, 6, C_WHITE);
        c.Fill(x + 8, y + 10, 6, 2, C_WHITE);
    }
}

void DrawCoin(cCanvas& c, int x, int y, int nFrame)
{
    int w = nFrame ? 10 : 20;
    c.Ellipse(x + 16 - w / 2, y + 4, w, 24, C_GOLD);
    c.Ellipse(x + 16 - w / 2 + 2, y + 6, w - 4, 20, C_YELLOW);
    c.Fill(x + 15, y + 10, 2, 12, C_GOLD);
    c.Outline(x, y, CELL, CELL, C_BLACK);
}

void DrawHeart(cCanvas& c, int x, int y, int nFrame)
{
    int s = nFrame ? 2 : 0;
    c.Ellipse(x + 4 + s, y + 6 + s, 13 - s, 12 - s, C_RED);
    c.Ellipse(x + 15, y + 6 + s, 13 - s, 12 - s, C_RED);
    for (int j = 0; j < 13; j++) {
        c.Fill(x + 5 + s + j, y + 13 + j, 22 - 2 * s - 2 * j, 1, C_RED);
    }
    c.Fill(x + 8, y + 9, 3, 3, C_PINK);
    c.Outline(x, y, CELL, CELL, C_BLACK);
}

// A golden key; the second frame glints.
void DrawKey(cCanvas& c, int x, int y, int nFrame)
{
    c.Ellipse(x + 4, y + 9, 13, 13, C_GOLD);
    c.Ellipse(x + 8, y + 13, 5, 5, C_KEY);
    c.Fill(x + 16, y + 14, 13, 3, C_GOLD);
    c.Fill(x + 22, y + 17, 3, 5, C_GOLD);
    c.Fill(x + 27, y + 17, 2, 4, C_GOLD);
    c.Outline(x, y, CELL, CELL, C_BLACK);
    if (nFrame) {
        c.Fill(x + 6, y + 11, 2, 2, C_WHITE);
    }
}

// The power item: a red "P" in a white ball that pulses.
void DrawPower(cCanvas& c, int x, int y, int nFrame)
{
    const int s = nFrame ? 2 : 0;
    c.Ellipse(x + 3 + s, y + 3 + s, 26 - 2 * s, 26 - 2 * s, C_ORANGE);
    c.Ellipse(x + 6 + s, y + 6 + s, 20 - 2 * s, 20 - 2 * s, C_WHITE);
    c.Text(x + 11, y + 9, "P", C_RED, 2);
    c.Outline(x, y, CELL, CELL, C_BLACK);
}

// The warp: a swirl of blue rings, turning between its frames.
void DrawWarp(cCanvas& c, int x, int y, int nFrame)
{
    c.Ellipse(x + 2, y + 2, 28, 28, C_BLUE);
    c.Ellipse(x + 7, y + 7, 18, 18, C_LBLUE);
    c.Ellipse(x + 11, y + 11, 10, 10, C_WHITE);
    const int d = nFrame ? 18 : 6;
    c.Fill(x + d, y + 5, 4, 4, C_WHITE);
    c.Fill(x + 30 - d - 4, y + 23, 4, 4, C_WHITE);
    c.Outline(x, y, CELL, CELL, C_BLACK);
}

// The sword's blade facing right (bRight) or left, a 32 x 12 swing.
cCanvas SwordPicture(BOOL bRight)
{
    cCanvas c(SAMPLE_SWORD_WIDTH, SAMPLE_SWORD_HEIGHT);
    for (int i = 0; i < SAMPLE_SWORD_WIDTH; i++) {
        const int x = bRight ? i : SAMPLE_SWORD_WIDTH - 1 - i;
        if (i < 6) {
            c.Fill(x, 3, 1, 6, C_DBROWN);
        } else if (i < 8) {
            c.Fill(x, 0, 1, SAMPLE_SWORD_HEIGHT, C_GOLD);
        } else {
            const int h = i < SAMPLE_SWORD_WIDTH - 4 ? 4 : SAMPLE_SWORD_WIDTH - i;
            c.Fill(x, 6 - h / 2, 1, h, C_WHITE);
            c.Set(x, 6 - h / 2, C_LGREY);
        }
    }
    return c;
}

// 16 x 16 shot: an energy ball that pulses.
void DrawShot(cCanvas& c, int x, int y, int nFrame)
{
    int s = nFrame ? 1 : 0;
    c.Ellipse(x + 1 + s, y + 1 + s, 14 - 2 * s, 14 - 2 * s, C_ORANGE);
    c.Ellipse(x + 4, y + 4, 8, 8, C_YELLOW);
    c.Fill(x + 6, y + 6, 3, 3, C_WHITE);
}

void DrawCloud(cCanvas& c, int x, int y)
{
    c.Ellipse(x, y + 8, 40, 20, C_WHITE);
    c.Ellipse(x + 20, y, 40, 28, C_WHITE);
    c.Ellipse(x + 48, y + 8, 36, 20, C_WHITE);
}

void DrawHills(cCanvas& c, int nBase, unsigned char cHill)
{
    for (int i = 0; i < c.Width(); i += 160) {
        c.Ellipse(i - 40, nBase - 60, 240, 160, cHill);
    }
    c.Fill(0, nBase, c.Width(), c.Height() - nBase, cHill);
}

cCanvas SkyBackground(int w, int h)
{
    cCanvas c(w, h, C_SKY);
    c.Fill(0, 0, w, h / 4, C_LBLUE);
    DrawCloud(c, 60, 60);
    DrawCloud(c, 300, 110);
    DrawCloud(c, 500, 40);
    DrawHills(c, h - 120, C_LGREEN);
    return c;
}

void CenteredText(cCanvas& c, int y, const char* lpText, unsigned char cColor, int nScale)
{
    c.Text((c.Width() - cCanvas::TextWidth(lpText, nScale)) / 2, y, lpText, cColor, nScale);
}

// Text with a dark shadow one scale step down and right.
void ShadowText(cCanvas& c, int x, int y, const char* lpText, unsigned char cColor, int nScale)
{
    c.Text(x + nScale, y + nScale, lpText, C_BLACK, nScale);
    c.Text(x, y, lpText, cColor, nScale);
}

// One word of the banner sheet, centred in its w x 32 strip.
void Word(cCanvas& c, int y, int w, const char* lpText, unsigned char cColor)
{
    int nScale = 4;
    while (nScale > 1 && cCanvas::TextWidth(lpText, nScale) > w - 4) {
        nScale--;
    }
    int x = (w - cCanvas::TextWidth(lpText, nScale)) / 2;
    ShadowText(c, x, y + (32 - 7 * nScale) / 2, lpText, cColor, nScale);
}

cCanvas PalettePicture()
{
    // The game's palette picture: entry 0 (the transparent colour) at the top
    // left, where the game takes the key from; the 16 x 16 block at row 8
    // holds entry r * 16 + c at (c, 8 + r), where the modes above 8 bits read
    // their colours.
    cCanvas c(64, 64);
    for (int i = 0; i < 256; i++) {
        c.Fill(i % 16, 8 + i / 16, 1, 1, (unsigned char)i);
    }
    return c;
}

// The editor's palette picture: every entry as a 4 x 4 square.
cCanvas PaletteSquares()
{
    cCanvas c(64, 64);
    for (int i = 0; i < 256; i++) {
        c.Fill(i % 16 * 4, i / 16 * 4, 4, 4, (unsigned char)i);
    }
    return c;
}

cCanvas BlockSheet()
{
    cCanvas c(256, 480);
    DrawGround(c, 0, 1 * CELL);
    DrawBrick(c, 0, 2 * CELL);
    DrawStone(c, 0, 3 * CELL);
    DrawPrize(c, 0, 4 * CELL);
    DrawSpring(c, 0, 6 * CELL);
    DrawBelt(c, 0, 7 * CELL);
    // 5: earth without grass, for the ground under the surface.
    c.Fill(0, 5 * CELL, CELL, CELL, C_BROWN);
    for (int j = 0; j < CELL; j += 8) {
        for (int i = (j / 8 % 2) * 4; i < CELL; i += 8) {
            c.Fill(i + 1, 5 * CELL + j + 2, 2, 2, C_DBROWN);
        }
    }
    return c;
}

cCanvas CharacterSheet(int nSheet)
{
    cCanvas c(640, 480);
    if (nSheet == 1) {
        for (int nPose = POSE_STAND; nPose <= POSE_SHOT; nPose++) {
            DrawHero(c, nPose * CELL, 1 * CELL, nPose);
        }
        for (int f = 0; f < 3; f++) {
            DrawWalker(c, f * CELL, 2 * CELL, f, C_PURPLE, C_DGREY);
            DrawKnight(c, f * CELL, SAMPLE_GRAPHIC_KNIGHT * CELL, f);
            DrawSign(c, f * CELL, SAMPLE_GRAPHIC_SIGN * CELL);
            DrawDoor(c, f * CELL, SAMPLE_GRAPHIC_DOOR * CELL);
            DrawLift(c, f * CELL, SAMPLE_GRAPHIC_LIFT * CELL);
        }
    } else if (nSheet == 2) {
        for (int f = 0; f < 3; f++) {
            DrawWalker(c, f * CELL, 0 * CELL, f, C_BLUE, C_DBLUE);
        }
    }
    return c;
}

cCanvas ItemSheet()
{
    cCanvas c(512, 480);
    for (int f = 0; f < 2; f++) {
        DrawGem(c, f * CELL, 1 * CELL, f, C_CYAN, C_WHITE);
        DrawCoin(c, f * CELL, 2 * CELL, f);
        DrawHeart(c, f * CELL, 3 * CELL, f);
        DrawKey(c, f * CELL, SAMPLE_ITEM_GRAPHIC_KEY * CELL, f);
        DrawPower(c, f * CELL, SAMPLE_ITEM_GRAPHIC_POWER * CELL, f);
        DrawWarp(c, f * CELL, SAMPLE_ITEM_GRAPHIC_WARP * CELL, f);
    }
    return c;
}

cCanvas ItemIcons(const cCanvas& items)
{
    cCanvas c(256, 240);
    for (int n = 1; n <= SAMPLE_ITEM_GRAPHIC_WARP; n++) {
        c.Copy(0, n * 16, items, 0, n * CELL, CELL, CELL, TRUE);
    }
    return c;
}

cCanvas ShotSheet()
{
    cCanvas c(128, 480);
    for (int f = 0; f < 2; f++) {
        DrawShot(c, f * 16, 1 * 16, f);
    }
    return c;
}

cCanvas MarkSheet()
{
    cCanvas c(256, 480);
    // 1 "!" in a bubble, 2 an arrow down, 3 a small star.
    c.Ellipse(8, 1 * CELL + 2, 16, 18, C_WHITE);
    c.Text(13, 1 * CELL + 6, "!", C_RED, 2);
    c.Outline(0, 1 * CELL, CELL, CELL, C_BLACK);
    for (int j = 0; j < 10; j++) {
        c.Fill(6 + j, 2 * CELL + 12 + j, 20 - 2 * j, 1, C_YELLOW);
    }
    c.Fill(12, 2 * CELL + 2, 8, 10, C_YELLOW);
    c.Outline(0, 2 * CELL, CELL, CELL, C_BLACK);
    c.Fill(14, 3 * CELL + 4, 4, 24, C_YELLOW);
    c.Fill(4, 3 * CELL + 14, 24, 4, C_YELLOW);
    c.Fill(10, 3 * CELL + 10, 12, 12, C_YELLOW);
    c.Outline(0, 3 * CELL, CELL, CELL, C_BLACK);
    return c;
}

cCanvas WindowSkin()
{
    // The window face the fonts copy behind a text box: a dark blue with a
    // fine lighter rule every 4 rows.
    cCanvas c(640, 480, C_NAVY);
    for (int y = 0; y < 480; y += 4) {
        c.Fill(0, y, 640, 1, C_DBLUE);
    }
    return c;
}

cCanvas StatusBar()
{
    cCanvas c(640, 32, C_NAVY);
    c.Fill(0, 0, 640, 20, C_DBLUE);
    c.Fill(0, 19, 640, 1, C_FRAME);
    return c;
}

cCanvas TitlePicture()
{
    cCanvas c = SkyBackground(640, 480);
    c.Fill(0, 416, 640, 64, C_BROWN);
    c.Fill(0, 416, 640, 8, C_GREEN);
    CenteredText(c, 64, "ZANTOMIR", C_BLACK, 8);
    c.Text((640 - cCanvas::TextWidth("ZANTOMIR", 8)) / 2 - 4, 60, "ZANTOMIR", C_RED, 8);
    CenteredText(c, 140, "SAMPLE PROJECT", C_DBLUE, 3);
    DrawHero(c, 120, 384, POSE_JUMP);
    DrawWalker(c, 480, 384, 0, C_PURPLE, C_DGREY);
    return c;
}

// The title menu's commands in the system data's order.
const char* const GAME_MODE_LABELS[] = { "NEW GAME", "CONTINUE", "CHALLENGE", "FREE", "REPLAY", "OPTION", "EXIT" };

cCanvas GameModePicture()
{
    cCanvas c(192, 32 * 7);
    for (int k = 0; k < 7; k++) {
        ShadowText(c, 4, 32 * k + 9, GAME_MODE_LABELS[k], C_WHITE, 2);
    }
    return c;
}

cCanvas AccessorySheet()
{
    cCanvas c(256, 224);
    // Large cursor (0, 0): a pointing hand-like arrow; small cursor (64, 0);
    // marked-row cursor (80, 0); clear mark (96, 0).
    for (int j = 0; j < 12; j++) {
        c.Fill(8, 10 + j, j < 6 ? j * 2 + 2 : (12 - j) * 2, 1, C_YELLOW);
    }
    c.Outline(0, 0, 32, 32, C_BLACK);
    for (int j = 0; j < 8; j++) {
        c.Fill(66, 4 + j, j < 4 ? j + 1 : 8 - j, 1, C_WHITE);
    }
    for (int j = 0; j < 8; j++) {
        c.Fill(82, 4 + j, j < 4 ? j + 1 : 8 - j, 1, C_ORANGE);
    }
    c.Ellipse(100, 4, 24, 24, C_GOLD);
    c.Text(104, 10, "OK", C_WHITE, 2);
    c.Outline(96, 0, 32, 32, C_BLACK);
    // Scroll-bar thumb (64, 16) and track (80, 16).
    c.Fill(64, 16, 16, 16, C_LGREY);
    c.Frame(64, 16, 16, 16, C_WHITE);
    c.Fill(80, 16, 16, 16, C_DGREY);
    // Status symbols at y 32: world score, score, HP, SP, lives.
    c.Text(1, 36, "W", C_YELLOW, 2);
    c.Text(17, 36, "S", C_YELLOW, 2);
    c.Text(33, 36, "H", C_RED, 2);
    c.Text(49, 36, "M", C_CYAN, 2);
    {
        cCanvas heart(32, 32);
        DrawHeart(heart, 0, 0, 0);
        c.Copy(64, 32, heart, 0, 0, 32, 32, TRUE);
    }
    // Life icon (0, 48), new-entry mark (16, 48).
    {
        cCanvas hero(32, 32);
        DrawHero(hero, 0, 0, POSE_STAND);
        c.Copy(0, 48, hero, 0, 0, 32, 32, TRUE);
    }
    c.Text(21, 52, "N", C_ORANGE, 1);
    // World-map walker: down (0, 64), up (64, 64), left (64, 96), right (0, 96), two frames each.
    for (int f = 0; f < 2; f++) {
        DrawHeroUpright(c, f * 32, 64, FALSE, f);
        DrawHeroUpright(c, 64 + f * 32, 64, TRUE, f);
        DrawHero(c, f * 32, 96, f ? POSE_WALK1 : POSE_STAND);
    }
    for (int f = 0; f < 2; f++) {
        // Facing left: the right-facing frames mirrored.
        for (int y = 0; y < 32; y++) {
            for (int x = 0; x < 32; x++) {
                c.Set(64 + f * 32 + x, 96 + y, c.Get(f * 32 + 31 - x, 96 + y));
            }
        }
    }
    // Status gauges at y 128: frames (0, 128) HP and (64, 128) SP, filled rows 144, low rows 160.
    for (int g = 0; g < 2; g++) {
        int x = g * 64;
        c.Fill(x, 128, 50, 16, C_BLACK);
        c.Frame(x, 128, 50, 16, C_WHITE);
        c.Fill(x, 144, 50, 16, g ? C_CYAN : C_GREEN);
        c.Fill(x, 160, 50, 16, C_RED);
    }
    // Actor gauges from row 208 in 2-pixel steps: back, remaining, low, loss, gain.
    const unsigned char GAUGE[5] = { C_BLACK, C_GREEN, C_RED, C_ORANGE, C_WHITE };
    for (int i = 0; i < 5; i++) {
        c.Fill(0, 208 + 2 * i, 50, 2, GAUGE[i]);
        c.Fill(64, 208 + 2 * i, 50, 2, i == 1 ? (unsigned char)C_CYAN : GAUGE[i]);
    }
    // Ten colour cells for the palette colours the play draws with.
    for (int i = 0; i < 10; i++) {
        c.Fill(128 + i * 8, 128, 8, 8, (unsigned char)(C_BLACK + i));
    }
    return c;
}

cCanvas SymbolSheet()
{
    // Symbol letters a..z in 16-pixel cells (the menu font's).
    cCanvas c(26 * 32, 32);
    for (int i = 0; i < 26; i++) {
        int x = i * 16;
        c.Ellipse(x + 1, 1, 14, 14, C_BLUE);
        char sz[2] = { (char)('A' + i), 0 };
        c.Text(x + 6, 5, sz, C_WHITE, 1);
    }
    return c;
}

cCanvas WordSheet()
{
    cCanvas c(320, 192);
    Word(c, 0, 128, "READY", C_YELLOW);
    Word(c, 32, 128, "REPLAY", C_CYAN);
    Word(c, 64, 128, "CLEAR!", C_YELLOW);
    Word(c, 96, 144, "GAME OVER", C_RED);
    Word(c, 128, 128, "TIME UP", C_ORANGE);
    for (int d = 0; d < 10; d++) {
        char sz[2] = { (char)('0' + d), 0 };
        ShadowText(c, d * 32 + 6, 160 + 2, sz, C_WHITE, 4);
    }
    return c;
}

cCanvas WorldChips()
{
    // Ten chips, five a row: grass, road, water, forest, mountain, sand,
    // bridge, castle, flowers, rock.
    cCanvas c(160, 64);
    const unsigned char BASE[10] = { C_GREEN, C_TAN, C_BLUE, C_GREEN, C_GREEN,
                                     C_YELLOW, C_BLUE, C_GREEN, C_GREEN, C_GREEN };
    for (int n = 0; n < 10; n++) {
        int x = n % 5 * CELL, y = n / 5 * CELL;
        c.Fill(x, y, CELL, CELL, BASE[n]);
        switch (n) {
        case 2:
            c.Fill(x + 4, y + 8, 10, 2, C_LBLUE);
            c.Fill(x + 16, y + 20, 10, 2, C_LBLUE);
            break;
        case 3:
            c.Ellipse(x + 4, y + 2, 24, 22, C_DGREEN);
            c.Fill(x + 14, y + 22, 4, 8, C_DBROWN);
            break;
        case 4:
            for (int j = 0; j < 24; j++) {
                c.Fill(x + 16 - j * 2 / 3, y + 4 + j, j * 4 / 3 + 1, 1, C_GREY);
            }
            c.Fill(x + 14, y + 4, 4, 4, C_WHITE);
            break;
        case 6:
            c.Fill(x, y + 10, CELL, 12, C_BROWN);
            for (int i = 0; i < CELL; i += 6) {
                c.Fill(x + i, y + 10, 1, 12, C_DBROWN);
            }
            break;
        case 7:
            c.Fill(x + 6, y + 10, 20, 20, C_LGREY);
            c.Fill(x + 4, y + 6, 6, 8, C_LGREY);
            c.Fill(x + 22, y + 6, 6, 8, C_LGREY);
            c.Fill(x + 13, y + 20, 6, 10, C_DGREY);
            c.Fill(x + 15, y + 2, 2, 8, C_RED);
            break;
        case 8:
            for (int i = 0; i < 4; i++) {
                c.Fill(x + 4 + i * 7, y + 6 + (i % 2) * 12, 3, 3, i % 2 ? C_PINK : C_YELLOW);
            }
            break;
        case 9:
            c.Ellipse(x + 4, y + 8, 24, 18, C_GREY);
            c.Ellipse(x + 8, y + 10, 10, 6, C_LGREY);
            break;
        default:
            break;
        }
    }
    return c;
}

cCanvas WorldEvents()
{
    // Rows of event graphics, two frames each: a stage, a cleared stage, a
    // castle, a flag.
    cCanvas c(64, 128);
    for (int f = 0; f < 2; f++) {
        int x = f * CELL;
        c.Ellipse(x + 6 - f, 6 - f, 20 + 2 * f, 20 + 2 * f, C_RED);
        c.Ellipse(x + 11, 11, 10, 10, C_YELLOW);
        c.Outline(x, 0, CELL, CELL, C_BLACK);
        c.Ellipse(x + 6, 38, 20, 20, C_BLUE);
        c.Text(x + 11, 41, "OK", C_WHITE, 1);
        c.Outline(x, 32, CELL, CELL, C_BLACK);
        c.Fill(x + 6, 74, 20, 20, C_LGREY);
        c.Fill(x + 13, 84, 6, 10, C_DGREY);
        c.Fill(x + 15, 66 + f, 2, 8, C_RED);
        c.Outline(x, 64, CELL, CELL, C_BLACK);
        c.Fill(x + 8, 100, 2, 26, C_DGREY);
        c.Fill(x + 10, 100 + f, 14, 10, C_RED);
        c.Outline(x, 96, CELL, CELL, C_BLACK);
    }
    return c;
}

cCanvas LoadingPicture()
{
    cCanvas c(640, 480, C_BLACK);
    CenteredText(c, 224, "NOW LOADING...", C_WHITE, 4);
    return c;
}

cCanvas DebugPicture()
{
    cCanvas c(256, 32);
    c.Text(0, 0, "0123456789", C_WHITE, 2);
    c.Text(0, 16, "DEBUG", C_YELLOW, 2);
    return c;
}

cCanvas SignPicture()
{
    cCanvas c(128, 64, C_TAN);
    c.Frame(0, 0, 128, 64, C_DBROWN);
    c.Frame(1, 1, 126, 62, C_BROWN);
    CenteredText(c, 12, "GET THE", C_DBROWN, 2);
    CenteredText(c, 36, "GEM!", C_RED, 2);
    return c;
}

cCanvas BurstEffect()
{
    // Four 32 x 32 frames of a growing ring.
    cCanvas c(128, 32);
    for (int f = 0; f < 4; f++) {
        int r = 8 + f * 6;
        c.Ellipse(f * 32 + 16 - r / 2, 16 - r / 2, r, r, f < 2 ? C_YELLOW : C_ORANGE);
        c.Ellipse(f * 32 + 16 - r / 4, 16 - r / 4, r / 2, r / 2, C_KEY);
    }
    return c;
}

cCanvas SpecialBitmap()
{
    // A special bitmap of sixteen 32 x 32 frames: the hero's five poses.
    cCanvas c(512, 32);
    for (int nPose = POSE_STAND; nPose <= POSE_SHOT; nPose++) {
        DrawHero(c, nPose * 32, 0, nPose);
    }
    return c;
}

cCanvas WorldBack()
{
    cCanvas c(640, 480, C_BLUE);
    for (int y = 8; y < 480; y += 24) {
        for (int x = (y / 24 % 2) * 20; x < 640; x += 40) {
            c.Fill(x, y, 12, 2, C_LBLUE);
        }
    }
    return c;
}

struct PICTURE {
    const char* lpPath;
    cCanvas (*lpMake)();
};

cCanvas Character1() { return CharacterSheet(1); }
cCanvas Character2() { return CharacterSheet(2); }
cCanvas CharacterBlank() { return CharacterSheet(0); }
cCanvas StageSky() { return SkyBackground(640, 480); }
cCanvas ItemMini() { return ItemIcons(ItemSheet()); }
cCanvas SwordLeft() { return SwordPicture(FALSE); }
cCanvas SwordRight() { return SwordPicture(TRUE); }

const PICTURE PICTURES[] = {
    { "bmp\\plt\\Palette.bmp", PalettePicture },
    { "bmp\\plt\\Palette2.bmp", PaletteSquares },
    { "bmp\\Debug.bmp", DebugPicture },
    { "bmp\\Block.bmp", BlockSheet },
    { "bmp\\Character1.bmp", Character1 },
    { "bmp\\Character2.bmp", Character2 },
    { "bmp\\Character3.bmp", CharacterBlank },
    { "bmp\\Character4.bmp", CharacterBlank },
    { "bmp\\Character5.bmp", CharacterBlank },
    { "bmp\\Character6.bmp", CharacterBlank },
    { "bmp\\Character7.bmp", CharacterBlank },
    { "bmp\\Character8.bmp", CharacterBlank },
    { "bmp\\Shot.bmp", ShotSheet },
    { "bmp\\Item.bmp", ItemSheet },
    { "bmp\\Item_Mini.bmp", ItemMini },
    { "bmp\\Mark.bmp", MarkSheet },
    { "bmp\\Loading.bmp", LoadingPicture },
    { "bmp\\Window.bmp", WindowSkin },
    { "bmp\\StatusWindow.bmp", StatusBar },
    { "bmp\\Title.bmp", TitlePicture },
    { "bmp\\GameMode.bmp", GameModePicture },
    { "bmp\\Accessory.bmp", AccessorySheet },
    { "bmp\\Symbol.bmp", SymbolSheet },
    { "bmp\\Word.bmp", WordSheet },
    { "bmp\\WorldMapChip.bmp", WorldChips },
    { "bmp\\WorldEvent.bmp", WorldEvents },
    { "bmp\\WorldBack.bmp", WorldBack },
    { SAMPLE_STAGE_BACKGROUND, StageSky },
    { SAMPLE_PICTURE_FILE, SignPicture },
    { SAMPLE_EFFECT_FILE, BurstEffect },
    { SAMPLE_SPECIAL_BITMAP, SpecialBitmap },
    { SAMPLE_SWORD_LEFT_FILE, SwordLeft },
    { SAMPLE_SWORD_RIGHT_FILE, SwordRight },
};

// The 8-bit mode's colour blend table of a colour scheme: row a, column b
// holds the entry of the scheme's palette nearest to the half-and-half mix
// of its colours a and b (never the transparent entry 0; ties go to the
// lower entry).
std::vector<unsigned char> BlendTable(int nScheme)
{
    RGBQUAD aBase[256];
    GetSamplePalette(aBase);
    PALETTEENTRY aColors[256];
    for (int i = 0; i < 256; i++) {
        aColors[i] = { aBase[i].rgbRed, aBase[i].rgbGreen, aBase[i].rgbBlue, 0 };
    }
    ApplyPaletteVariant(aColors, nScheme);
    std::vector<unsigned char> v(256 * 256);
    for (int a = 0; a < 256; a++) {
        for (int b = a; b < 256; b++) {
            int r = (aColors[a].peRed + aColors[b].peRed) / 2;
            int g = (aColors[a].peGreen + aColors[b].peGreen) / 2;
            int bl = (aColors[a].peBlue + aColors[b].peBlue) / 2;
            int nBest = 1;
            long nBestDistance = -1;
            for (int i = 1; i < 256; i++) {
                long dr = aColors[i].peRed - r, dg = aColors[i].peGreen - g, db = aColors[i].peBlue - bl;
                long d = dr * dr + dg * dg + db * db;
                if (nBestDistance < 0 || d < nBestDistance) {
                    nBest = i;
                    nBestDistance = d;
                }
            }
            v[a * 256 + b] = v[b * 256 + a] = (unsigned char)nBest;
        }
    }
    return v;
}

} // namespace

BOOL WriteSamplePictures()
{
    // The blend table of every colour scheme the options offer.
    static_assert(SAMPLE_COLOR_SCHEME_COUNT == OPTION_COLOR_MAX + 1, "one table a scheme");
    for (int n = 0; n < SAMPLE_COLOR_SCHEME_COUNT; n++) {
        char szPath[MAX_PATH];
        wsprintfA(szPath, SAMPLE_BLEND_TABLE_FORMAT, n);
        if (!WriteWholeFile(szPath, BlendTable(n))) {
            return FALSE;
        }
    }
    for (const PICTURE& p : PICTURES) {
        if (!WriteWholeFile(p.lpPath, p.lpMake().ToBmp())) {
            return FALSE;
        }
    }
    // The stage backgrounds' table entries name these files until a stage's
    // set-up puts its own backgrounds in their place: the sky stands in.
    const std::vector<unsigned char> sky = StageSky().ToBmp();
    for (int n = 1; n <= SAMPLE_BACKGROUND_PLACEHOLDERS; n++) {
        char szPath[MAX_PATH];
        wsprintfA(szPath, SAMPLE_BACKGROUND_PLACEHOLDER_FORMAT, n);
        if (!WriteWholeFile(szPath, sky)) {
            return FALSE;
        }
    }
    return TRUE;
}
