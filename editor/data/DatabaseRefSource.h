// The reference source both programs register: a project database's lists and
// the registered common and stage palettes.
#pragma once
#include "framework/Base.h"
#include "editor/data/CmdRefSource.h"

class cEdDatabase;

class cDatabaseRefSource : public cCmdRefSource {
public:
    // The database is kept by reference; its owner outlives the registration.
    explicit cDatabaseRefSource(const cEdDatabase& db) : m_Db(db) {}
    int GetListLength(int nList) const override;
    long long GetSwordTypeTime(int nSwordType) const override;
    // An unregistered palette has nothing to check against: every index fits.
    int GetPaletteLength(int nPalette, int nList) const override;

private:
    const cEdDatabase& m_Db;
};
