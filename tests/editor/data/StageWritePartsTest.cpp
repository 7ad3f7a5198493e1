// A stage whose layers are large enough to be written in parts at once: the
// file holds each layer's cells in rising index order, each one as its record
// writes it alone, and a carrier's item is numbered among the written items.
#include "framework/Base.h"
#include "editor/data/EdStage.h"
#include "framework/DataFile.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const char* const STAGE_FILE = "parts.stg4_962";

class cStageWritePartsTest : public testing::Test {
protected:
    void SetUp() override { ResetFrameworkState(); }
    // The large layers' storage is not kept for the tests that follow.
    void TearDown() override
    {
        FreeSpareLayers();
        ResetFrameworkState();
    }
};

// The count, then each used cell's index and record, written one after
// another into a file of their own (without its version head).
template <class T>
void AppendLayer(cEdStage& s, cVector<T>& vCells, std::vector<unsigned char>& vOut)
{
    std::vector<int> vUsed;
    for (int y = 0; y < s.m_nHeight; y++) {
        for (int x = 0; x < s.m_nWidth; x++) {
            if (!vCells[s.GetCellIndex(x, y)].IsEmpty()) {
                vUsed.push_back(s.GetCellIndex(x, y));
            }
        }
    }
    std::sort(vUsed.begin(), vUsed.end());
    {
        cSaveFile file("layer.dat");
        ASSERT_TRUE(file.IsOpen());
        DataWriteInt(file.Get(), (int)vUsed.size());
        for (int nIndex : vUsed) {
            DataWriteInt(file.Get(), nIndex);
            vCells[nIndex].Write(file.Get());
        }
        ASSERT_TRUE(file.Commit());
    }
    std::vector<unsigned char> v = ReadWholeFile("layer.dat");
    ASSERT_GT(v.size(), 4u);
    vOut.insert(vOut.end(), v.begin() + 4, v.end());
}

TEST_F(cStageWritePartsTest, LargeLayersHoldEachCellInTurnAsItsRecordWritesIt)
{
    cEdStage s;
    ASSERT_TRUE(s.SetSize(512, 512, 0, 0));
    s.Normalize();
    // Blocks on every other cell (131,072), two with names longer than a
    // block of gathered bytes; characters on every cell of the top 130 rows
    // (66,560), carriers over the items on every fifth column of those rows.
    for (int y = 0; y < 512; y++) {
        for (int x = (y & 1); x < 512; x += 2) {
            cEdBlock& b = s.m_vBlockCell[s.GetCellIndex(x, y)];
            b.m_sGraphic = (short)(1 + (x * 7 + y) % 50);
            b.m_strName = (x + y) % 9 == 0 ? "b" + std::to_string(x) + "_" + std::to_string(y) : "";
        }
    }
    s.m_vBlockCell[s.GetCellIndex(100, 200)].m_strName = std::string(1200 * 1024, 'p');
    s.m_vBlockCell[s.GetCellIndex(301, 411)].m_strName = std::string(1100 * 1024, 'q');
    for (int y = 0; y < 130; y++) {
        for (int x = 0; x < 512; x++) {
            cEdChara& c = s.m_vCharaCell[s.GetCellIndex(x, y)];
            c.m_sGraphic = (short)(1 + (x + y) % 5);
            c.m_cControl = CONTROL_COMPUTER;
            c.m_cCarrySameCell = 1;
            if (x % 5 == 0) {
                s.m_vItemCell[s.GetCellIndex(x, y)].m_sGraphic = 2;
            }
        }
    }
    ASSERT_TRUE(s.Save(STAGE_FILE));

    // Items lie on columns 0, 5, ..., 510 (103 a row), numbered in rising
    // index order: the carrier at (x, y) carries item 103 * y + x / 5.
    EXPECT_EQ(0, s.m_vCharaCell[s.GetCellIndex(0, 0)].m_nCarryItem);
    EXPECT_EQ(103 * 7 + 4, s.m_vCharaCell[s.GetCellIndex(20, 7)].m_nCarryItem);
    EXPECT_EQ(103 * 129 + 102, s.m_vCharaCell[s.GetCellIndex(510, 129)].m_nCarryItem);
    EXPECT_EQ(-1, s.m_vCharaCell[s.GetCellIndex(21, 7)].m_nCarryItem);
    EXPECT_EQ(511, s.m_vBlockCell[s.GetCellIndex(511, 3)].m_sCellX);
    EXPECT_EQ(3, s.m_vBlockCell[s.GetCellIndex(511, 3)].m_sCellY);

    std::vector<unsigned char> vLayers;
    AppendLayer(s, s.m_vBlockCell, vLayers);
    AppendLayer(s, s.m_vCharaCell, vLayers);
    AppendLayer(s, s.m_vItemCell, vLayers);
    const std::vector<unsigned char> vFile = ReadWholeFile(STAGE_FILE);
    auto it = std::search(vFile.begin(), vFile.end(), vLayers.begin(), vLayers.end());
    EXPECT_TRUE(it != vFile.end()) << "the three layers, whole and in turn";

    cEdStage t;
    ASSERT_TRUE(t.Load(STAGE_FILE));
    EXPECT_EQ(std::string(1200 * 1024, 'p'), t.m_vBlockCell[t.GetCellIndex(100, 200)].m_strName);
    EXPECT_EQ(103 * 7 + 4, t.m_vCharaCell[t.GetCellIndex(20, 7)].m_nCarryItem);
}

} // namespace
