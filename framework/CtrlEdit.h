// The bound text edit: keeps its text within a byte or character limit, a
// line length and a line count while the user types, and copies it to and
// from a bound string.
#pragma once
#include "framework/Base.h"
#include "framework/Control.h"

struct cEditParam {
    WORD nId;
    std::string* lpText;
    int nReadLimit;   // 0: 4096
    int nLineLength;  // 0: 1024
    int nLineCount;   // 0: 32
    BOOL bDbcs;       // lengths count characters

    // A multi-line edit: at most nLineLength per line (characters with
    // bDoubleByte), at most nLines lines.
    void SetMultiLine(WORD nItemId, std::string* lpBound, BOOL bDoubleByte, int nLineLength_, int nLines)
    {
        nId = nItemId;
        lpText = lpBound;
        nReadLimit = 0;
        nLineLength = nLineLength_;
        nLineCount = nLines;
        bDbcs = bDoubleByte;
    }
    // A single-line edit of nLength bytes, or characters with bDbcs.
    void Set(WORD nItemId, std::string* lpBound, int nLength, BOOL bDoubleByte)
    {
        nId = nItemId;
        lpText = lpBound;
        nReadLimit = nLength + 1;
        nLineLength = bDoubleByte ? nLength : 0;
        nLineCount = 1;
        bDbcs = bDoubleByte;
    }
};

class cCtrlEdit : public cCtrlEditBase {
public:
    typedef cEditParam Param;
    cCtrlEdit();

    void DataToControl() override;
    void ControlToData() override;
    void OnChange() override;

    void Attach(cDialog* lpDialog, const cEditParam* lpParam);
    void SetText(const char* lpText);
    void GetText(std::string& strOut) const;

    const std::string& GetAccepted() const { return m_strAccepted; }

    // The line measure: bytes, or characters with the double-byte flag.
    static int MeasureText(const std::string& strText, BOOL bDbcs);
    // Lines of a text: line feeds + 1, 0 for an empty text.
    static int CountLines(const std::string& strText);

private:
    int ReadSize() const;
    void ReadItem(std::string& strOut) const;
    void WriteItem(const std::string& strText);
    int Measure(const std::string& strText) const { return MeasureText(strText, m_bDbcs); }
    // The longest prefix of strText, cut byte by byte, that measures at most nMax.
    size_t FitLength(const std::string& strText, int nMax) const;
    BOOL RefuseBackspaceJoin(const std::string& strText, int nStart, int nEnd) const;
    void Wrap(std::string& strText, int& nStart, int& nEnd) const;
    BOOL CaretInChars() const;

    std::string* m_lpText;
    int m_nReadLimit;
    int m_bDbcs;
    int m_nLineLength;
    int m_nLineCount;
    int m_bProgrammatic;
    std::string m_strAccepted;
    int m_nSelStart;
    int m_nSelEnd;
};
