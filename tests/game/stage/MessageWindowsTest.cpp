// The message windows of a running stage as the play screen draws them.
#include "framework/Base.h"
#include "StageTestSupport.h"
#include "game/actors/MessageWin.h"

#include <gtest/gtest.h>

// A text window that follows a character, fixed on the screen or not, is
// removed at the play screen's next draw once its character is gone.
TEST(MessageWindows, AFixedTextWindowGoesWithItsCharacter)
{
    for (int bFixed : { 0, 1 }) {
        cEdStage st = MakeStage(30, 15, 2, 3, 5, 12);
        st.m_vCharaCell.push_back(MakeChara(6, 11, CONTROL_COMPUTER));
        cStagePlay play;
        ASSERT_TRUE(play.SetupStage(st, nullptr));
        play.m_nState = STAGE_STATE_PLAY;
        cMessageSettings m;
        m.m_nKind = MESSAGE_TEXT;
        m.m_strText = "hello";
        m.m_nPlace = 1; // above the character
        m.m_nMode = 1;  // until the stage ends
        m.m_bFixed = bFixed;
        m.m_nCharaId = play.m_Charas.front().m_nId;
        play.m_Overlays.m_Messages.emplace_back();
        play.m_Overlays.m_Messages.back().Init(m, nullptr);
        PlayAndDraw(play);
        EXPECT_EQ(1u, play.m_Overlays.m_Messages.size()) << "fixed " << bFixed;
        play.RemoveChara(play.m_Charas.begin());
        PlayAndDraw(play);
        EXPECT_TRUE(play.m_Overlays.m_Messages.empty()) << "fixed " << bFixed;
    }
}
