// The stage as the game holds it: the stage record with its three layers kept
// as plain lists of the placed records, in file order (each record carries its
// own column and row), read and written in the stage file's layout.
#pragma once
#include "framework/Base.h"
#include "editor/data/EdStage.h"

// The map sizes a stage can have; a file outside them is damaged.
const int STAGE_MIN_WIDTH = 20;
const int STAGE_MAX_WIDTH = 512;
const int STAGE_MIN_HEIGHT = 15;
const int STAGE_MAX_HEIGHT = 512;
// One screen, in cells.
const int SCREEN_CELLS_X = 20;
const int SCREEN_CELLS_Y = 15;

class cPlayStage : public cEdStage {
public:
    cPlayStage();

    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
    // Writes a stage file of this stage's palettes and layers with the other
    // parts of src.
    void WriteCopy(FILE* fp, cPlayStage& src);
    void Normalize();
    // The new-stage defaults with empty layers; the variable names stay.
    void Reset();
    // The first placed character that is the player, or -1.
    int FindPlayer() const;
    BOOL HasPlayer() const { return FindPlayer() >= 0; }
    // Takes src's settings, numbers, margins, backgrounds and variable names,
    // with empty palettes and layers.
    void AssignHeader(const cPlayStage& src);

private:
    void WriteParts(FILE* fp, cPlayStage& header);
    BOOL CheckRead(FILE* fp);
};
