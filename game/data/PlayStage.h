// The stage as the game holds it: the stage record, read and written by the
// game's read rules, with its three layers kept as plain lists of the placed
// records in file order (each record carries its own column and row).
#pragma once
#include "framework/Base.h"
#include "editor/data/EdStage.h"

class cPlayStage : public cEdStage {
public:
    cRecord* NewCopy() const override { return NewStageCopyWithoutLayers(*this); }
    void TakeLoaded(cRecord& loaded) override
    {
        FreeLayers();
        *this = std::move(static_cast<cPlayStage&>(loaded));
    }
    cPlayStage();

    // The new-stage defaults with empty layers; the variable names stay.
    void Reset();
    // The first placed character that is the player, or -1.
    int FindPlayer() const;
    BOOL HasPlayer() const { return FindPlayer() >= 0; }
    // Takes src's settings, numbers, margins, backgrounds and variable names,
    // with empty palettes and layers.
    void AssignHeader(const cPlayStage& src);
};
