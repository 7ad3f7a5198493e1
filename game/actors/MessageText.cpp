#include "framework/Base.h"
#include "game/actors/MessageText.h"
#include "game/actors/ActorReport.h"
#include "game/actors/StageServices.h"

namespace {

const int MAX_VAR_NUMBER = 1000;
// A digit run stops growing here, so a long run can never overflow.
const int SATURATED_NUMBER = 1000000000;

bool IsLead(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One escape read from the "#" on.
struct cEscape {
    int m_nNumber = 0;
    BOOL m_bCommon = FALSE;
    BOOL m_bStage = FALSE;
    int m_nWidth = 0;
    BOOL m_bPlus = FALSE;
    BOOL m_bZero = FALSE;
    size_t m_nEnd = 0; // the first byte after the escape (a closing "." included)
};

cEscape ReadEscape(const std::string& text, size_t nStart)
{
    cEscape e;
    BOOL bOptions = FALSE;
    size_t i = nStart + 1;
    for (; i < text.size(); i++) {
        const char c = text[i];
        if (!bOptions) {
            if (IsDigit(c)) {
                e.m_nNumber = e.m_nNumber >= SATURATED_NUMBER / 10 ? SATURATED_NUMBER : e.m_nNumber * 10 + (c - '0');
                continue;
            }
            if (c == 'C' || c == 'c') {
                e.m_bCommon = TRUE;
                continue;
            }
            if (c == 'S' || c == 's') {
                e.m_bStage = TRUE;
                continue;
            }
            if (c == '_') {
                bOptions = TRUE;
                continue;
            }
        } else {
            if (IsDigit(c)) {
                e.m_nWidth = c - '0';
                continue;
            }
            if (c == 'P' || c == 'p') {
                e.m_bPlus = TRUE;
                continue;
            }
            if (c == 'Z' || c == 'z') {
                e.m_bZero = TRUE;
                continue;
            }
        }
        if (c == '.') {
            i++;
        }
        break;
    }
    e.m_nEnd = i;
    return e;
}

bool s_bLoggedOutside = false;

} // namespace

std::string FormatMessageValue(int nValue, int nWidth, BOOL bZero, BOOL bPlus)
{
    // The magnitude as unsigned, so that the most negative value has one.
    const unsigned int nMagnitude = nValue < 0 ? 0u - (unsigned int)nValue : (unsigned int)nValue;
    std::string digits = std::to_string(nMagnitude);
    if (nWidth > (int)digits.size()) {
        digits.insert(0, (size_t)nWidth - digits.size(), bZero ? '0' : ' ');
    }
    if (nValue < 0) {
        return "-" + digits;
    }
    return bPlus ? "+" + digits : digits;
}

void ExpandMessageVars(std::string& text, const cVector<int>& common, const cVector<int>& stage)
{
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = (unsigned char)text[i];
        if (IsLead(c)) {
            i += i + 1 < text.size() ? 2 : 1;
            continue;
        }
        if (c != '#') {
            i++;
            continue;
        }
        const cEscape e = ReadEscape(text, i);
        const cVector<int>* lpVars = e.m_bCommon ? &common : e.m_bStage ? &stage : nullptr;
        if (!lpVars || e.m_nNumber < 1 || e.m_nNumber > MAX_VAR_NUMBER) {
            i++;
            continue;
        }
        if (e.m_nNumber >= (int)lpVars->size()) {
            LogOnce(s_bLoggedOutside, "message: variable #%c%d is not one of the stage's; its text is shown as written",
                    e.m_bCommon ? 'C' : 'S', e.m_nNumber);
            i++;
            continue;
        }
        const std::string value = FormatMessageValue((*lpVars)[e.m_nNumber], e.m_nWidth, e.m_bZero, e.m_bPlus);
        text.replace(i, e.m_nEnd - i, value);
        i += value.size();
    }
}

void ExpandMessageVars(std::string& text)
{
    cStageServices& stage = Stage();
    ExpandMessageVars(text, stage.CommonVars(), stage.StageVars());
}
