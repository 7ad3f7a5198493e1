// The records of the ten database lists: animations and their sets, character
// bitmaps, sword types, effects, character and screen effects, pictures,
// sounds and music. Older files are upgraded in memory as they are read.
#pragma once
#include "framework/Base.h"
#include "framework/Record.h"
#include "editor/data/EffectKinds.h"

// The sword-position directions 0-3; an empty text ends the table.
extern const cString g_SwordDirectionTable[5];

// One row of an animation pattern.
class cEdAnimeFrame : public cRecord {
public:
    int m_nFrame;
    int m_nTime;
    BOOL m_bRunCommand;

    cEdAnimeFrame();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
};

// An animation: an entry of the animation list and a sub-animation of a set.
class cEdAnime : public cRecord {
public:
    string m_strName;
    // The editor's preview sample: graphic number, kind and first frame.
    short m_nSampleNum;
    char m_nSampleKind;
    short m_nSampleStart;
    cVector<cEdAnimeFrame> m_vFrames;

    cEdAnime();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
};

// The sub-animations every set has, in order.
enum eAnimeSetSlot {
    ANIMESET_STAND = 0,
    ANIMESET_WALK = 1,
    ANIMESET_FLY = 2,
    ANIMESET_FLY_MOVE = 3,
    ANIMESET_SLOT_COUNT = 4,
};

// A basic animation set.
class cEdAnimeSet : public cRecord {
public:
    string m_strName;
    int m_nInvincibleShift;
    int m_nBlockShift;
    int m_nFlightShift;
    cVector<cEdAnime> m_vAnimes;

    cEdAnimeSet();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
};

// A character-specific bitmap.
class cEdBmpCharaExc : public cRecord {
public:
    string m_strName;
    BOOL m_bSameAsFile;
    string m_strPath;
    BOOL m_bGiant;
    int m_nGiantSize;

    cEdBmpCharaExc();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
};

// One position of a sword swing.
class cEdSwordPos : public cRecord {
public:
    int m_nOffsetX;
    int m_nOffsetY;
    BOOL m_bMirrorX;
    BOOL m_bMirrorY;
    int m_nDirection;
    int m_nSrcX;
    int m_nSrcY;
    int m_nWidth;
    int m_nHeight;
    int m_nTime;

    cEdSwordPos();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
};

// A sword type.
class cEdSwordType : public cRecord {
public:
    string m_strName;
    BOOL m_bSameAsFile;
    string m_strBmpLeft;
    string m_strBmpRight;
    cVector<cEdSwordPos> m_vPositions;

    cEdSwordType();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
};

// One frame of an effect animation.
class cEdEffectFrame : public cRecord {
public:
    int m_nFrame;
    int m_nTime;

    cEdEffectFrame();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
};

// An effect bitmap animation.
class cEdEffect : public cRecord {
public:
    string m_strName;
    BOOL m_bSameAsFile;
    string m_strPath;
    int m_nWidth;
    int m_nHeight;
    BOOL m_bAllowEnlarge;
    cVector<cEdEffectFrame> m_vFrames;

    cEdEffect();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
    void Write(FILE* fp) override;
};

// A parameter that a kind gained in a later version, filled from the catalogue
// when an older file is read.
struct EFFECTPARAMFIX {
    int nKind;
    int nParam;
};

// The common form of character display effects and screen effects: a kind of
// its catalogue and the kind's five parameters.
class cEdKindEffect : public cRecord {
public:
    string m_strName;
    int m_nKind;
    int m_anParam[EFFECT_PARAM_COUNT];

    void SetDefaults();
    void DeclareFields(int nVersion) override;

protected:
    cEdKindEffect() {}
    // FALSE, with the file marked damaged and the kind made 0, for a kind
    // outside 0..nKindCount.
    BOOL CheckKind(FILE* fp, int nKindCount);
    // Fills the parameters that files older than 511 lack for this kind.
    void ApplyParamFixes(const EFFECTPARAMFIX* lpFixes, int nFixes,
                         const cEffectParam (*lpCatalogue)[EFFECT_PARAM_COUNT]);
};

// A character display effect.
class cEdCharaEffect : public cEdKindEffect {
public:
    cEdCharaEffect();
    void Read(FILE* fp) override;
};

// A screen effect.
class cEdScrEffect : public cEdKindEffect {
public:
    cEdScrEffect();
    void Read(FILE* fp) override;
};

// A picture.
class cEdPicture : public cRecord {
public:
    string m_strName;
    BOOL m_bSameAsFile;
    string m_strPath;

    cEdPicture();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
};

// A sound effect.
class cEdSound : public cRecord {
public:
    string m_strName;
    string m_strPath;
    BOOL m_bSameAsFile;

    cEdSound();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
};

// A background music.
class cEdBgm : public cRecord {
public:
    string m_strName;
    BOOL m_bSameAsFile;
    string m_strPath;
    int m_nVolume;

    cEdBgm();
    void SetDefaults();
    void DeclareFields(int nVersion) override;
    void Read(FILE* fp) override;
};
