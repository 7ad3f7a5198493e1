// The language of the code-execution command: one line such as
// "hp = hp + 10", its keyword tables, the stage that resolves parentheses
// and function calls, the tokeniser and the reduction by operator level.
// The game's evaluator and the editor's checker both run this one
// description; a host supplies what a word stands for and where an
// assignment goes, so the two can never read a text differently.
//
// The text is untrusted (project files, replays): its length and nesting
// are bounded, arithmetic wraps in 32 bits without undefined behaviour, and
// every fault is an ordinary error of the evaluation.
#pragma once
#include "framework/Base.h"
#include <string>
#include <vector>

enum {
    CODE_NUMBER = 0,   // a constant or a computed result
    CODE_VARIABLE = 1, // a common ("C") or stage ("S") variable
    CODE_CHARA = 2,    // a character status item
    CODE_SYSTEM = 3,   // a system status item
    CODE_OPERATOR = 4,
};

enum {
    CODE_OP_ASSIGN = 0,
    CODE_OP_ADD = 1,
    CODE_OP_SUB = 2,
    CODE_OP_MUL = 3,
    CODE_OP_DIV = 4,
    CODE_OP_MOD = 5,
    CODE_OP_COUNT = 6,
};

enum {
    CODE_OBJ_MY = 0,
    CODE_OBJ_TG = 1,
    CODE_OBJ_TG1 = 2,
    CODE_OBJ_TG4 = 5,
    CODE_OBJ_PL = 6,
    CODE_OBJ_SYS = 7,
};

// Character status items (index in the table).
enum {
    CODE_ST_V1 = 0,
    CODE_ST_V8 = 7,
    CODE_ST_HP = 8,
    CODE_ST_SP,
    CODE_ST_MHP,
    CODE_ST_MSP,
    CODE_ST_CID,
    CODE_ST_X_REL,
    CODE_ST_X_ABS,
    CODE_ST_X_SCR,
    CODE_ST_Y_REL,
    CODE_ST_Y_ABS,
    CODE_ST_Y_SCR,
    CODE_ST_Z,
    CODE_ST_MARK,
    CODE_ST_SIGHT,
    CODE_ST_POWER,
    CODE_ST_IMP,
    CODE_ST_DEF,
    CODE_ST_IMPD,
    CODE_ST_STOP,
    CODE_ST_GETSC,
    CODE_ST_COUNT,
};

enum {
    CODE_SYS_TIME = 0,
    CODE_SYS_SCRLX,
    CODE_SYS_SCRLY,
    CODE_SYS_SCORE,
    CODE_SYS_LIFE,
    CODE_SYS_COUNT,
};

// Keyword tables, each ended by an empty string.
extern const char* const g_CodeFunctions[];
extern const char* const g_CodeOperators[];
extern const int g_CodeOperatorLevels[];
extern const char* const g_CodeObjects[];
extern const char* const g_CodeScopes[];
extern const char* const g_CodeCharaItems[];
extern const char* const g_CodeSystemItems[];
// The index of a word in a table, -1 when it is not there.
int FindCodeKeyword(const char* const* lpTable, const std::string& strWord);

// The longest text evaluated and the deepest nesting of groups and calls.
const int CODE_MAX_LENGTH = 1024;
const int CODE_MAX_DEPTH = 32;
// Variables, constants and results: the range an assignment clamps to.
const int CODE_VALUE_MIN = -999999;
const int CODE_VALUE_MAX = 999999;

// One token of a flat evaluation.
struct cCodeToken {
    int m_nKind = CODE_NUMBER;
    int m_nValue = 0;
    int m_bTarget = 0;   // an assignment to it writes somewhere
    int m_nWidth = 4;    // 0 one byte, 2 two bytes, 4 four bytes
    int m_nOperator = 0;
    int m_nMin = CODE_VALUE_MIN;
    int m_nMax = CODE_VALUE_MAX;
    int m_nItem = 0;     // status or system item, or the variable number
    int m_nScope = 0;    // variables: 0 common, 1 stage
    int m_nObject = 0;   // object table index of the prefix
    void* m_pObject = nullptr; // the host's object (the game: the actor)
};

// C-library atoi rules (optional sign, digits, anything else ends the
// number), saturating where the number does not fit in 32 bits.
int CodeAtoi(const char* lpText);
// 32-bit arithmetic that wraps as the processor does, without undefined
// behaviour. Division by -1 of the smallest value gives itself (and 0 as the
// remainder); the caller refuses a zero divisor.
int CodeAdd(int a, int b);
int CodeSub(int a, int b);
int CodeMul(int a, int b);
int CodeDiv(int a, int b);
int CodeMod(int a, int b);
// A value drawn from the closed range between a and b (either order) from a
// 15-bit draw; defined for every span, the full 32-bit one included.
int CodeRandomRange(int a, int b, int nDraw15);

// How the evaluation differs between the game and the editor's check.
enum {
    CODE_RUN = 0,   // the game: unknown words are numbers by atoi, division divides
    CODE_CHECK = 1, // the editor: unknown words are refused, division gives 0
};

class cEdSystem;
// The system data's switch for the old reduction of the code-execution
// command (the one before version 7.52), read by both programs.
BOOL CodeOldReduction(const cEdSystem& system);

class cCodeHost {
public:
    virtual ~cCodeHost() {}
    // Completes a variable, status or system token of the given kind and
    // item: object, value read, target, range, width. FALSE fails the
    // evaluation (the host has reported what it must).
    virtual BOOL Bind(cCodeToken& tok) = 0;
    // Checks the object a non-operator word needs (the game: a target slot
    // that is not set fails without a message).
    virtual BOOL HasObject(int nObject) = 0;
    // Writes an assigned value (already clamped) to the token's target.
    virtual void Store(const cCodeToken& tok, int nValue) = 0;
    virtual int Random(int a, int b) = 0;
    virtual void Error(const char* lpText) = 0;
    virtual void Debug(const char* lpText) = 0;
    // The old reduction (only the left operand and the operator are removed).
    virtual BOOL OldReduction() = 0;
};

class cCodeEval {
public:
    cCodeEval(cCodeHost& host, int nMode) : m_Host(host), m_nMode(nMode) {}
    // Clears the error flag and evaluates the whole text; TRUE when no
    // error was met.
    BOOL Run(const char* lpText);
    // The parenthesis and function stage; recursive, bounded in depth.
    int Eval(std::string strText, int nDepth);
    // Tokenises and reduces a text without groups left to resolve.
    int EvalFlat(const std::string& strText);
    BOOL Failed() const { return m_bError; }

private:
    void Fail(const char* lpFormat, ...) __attribute__((format(printf, 2, 3)));
    BOOL Classify(const std::string& strWord, int nObject, std::vector<cCodeToken>& tokens);
    BOOL Reduce(std::vector<cCodeToken>& tokens, const std::string& strText, int* lpResult);
    int CallFunction(std::string& strText, size_t nStart, size_t nOpen, int nDepth, BOOL* lpCalled);

    cCodeHost& m_Host;
    int m_nMode;
    BOOL m_bError = FALSE;
};
