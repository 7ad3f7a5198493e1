#include "framework/Base.h"
#include "game/media/WaveFile.h"

#include "framework/Log.h"
#include "framework/ScopedHandle.h"

namespace {

const char* const NOT_WAVE_TEXT = "%s の読み込みに失敗しました…\n不正なファイルです。";
const char* const UNSUPPORTED_TEXT = "%s の読み込みに失敗しました…。対応していない形式か、不正なwavファイルです。"
                                     "本ソフトではWave拡張フォーマットが無効かつ非圧縮のPCM形式のみ再生できます。";

// The bytes of the format that are read: WAVEFORMATEX up to its extra size.
const LONG FMT_MIN_BYTES = 14;
const LONG FMT_MAX_BYTES = 18;

// An open file with its size, closed when it goes out of scope.
class cWaveReader {
public:
    explicit cWaveReader(const char* lpFileName);
    ~cWaveReader()
    {
        if (m_hmmio) {
            mmioClose(m_hmmio, 0);
        }
    }
    bool IsOpen() const { return m_hmmio != nullptr; }
    HMMIO Handle() const { return m_hmmio; }
    // Whether the chunk lies wholly inside the file.
    bool Fits(const MMCKINFO& ck) const { return (ULONGLONG)ck.dwDataOffset + ck.cksize <= m_nFileSize; }

private:
    HMMIO m_hmmio = nullptr;
    ULONGLONG m_nFileSize = 0;
};

// The file is opened by name as a plain file and handed to the multimedia
// functions by handle, so a '+' in a project's file name is never taken as the
// name of an element of a compound file.
cWaveReader::cWaveReader(const char* lpFileName)
{
    cHandle hFile(CreateFileA(lpFileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!hFile) {
        return;
    }
    LARGE_INTEGER size;
    if (!GetFileSizeEx(hFile.Get(), &size)) {
        return;
    }
    m_nFileSize = (ULONGLONG)size.QuadPart;
    MMIOINFO info = {};
    info.adwInfo[0] = (DWORD)(DWORD_PTR)hFile.Get();
    m_hmmio = mmioOpenA(nullptr, &info, MMIO_READ);
    if (m_hmmio) {
        // The multimedia file closes the handle when it is closed.
        hFile.Detach();
    }
}

enum eFormatResult { FORMAT_OK, FORMAT_MISSING, FORMAT_UNSUPPORTED };

eFormatResult ReadFormat(cWaveReader& file, MMCKINFO* lpRiff, WAVEFORMATEX* lpFormat)
{
    MMCKINFO ck = {};
    ck.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(file.Handle(), &ck, lpRiff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
        return FORMAT_MISSING;
    }
    *lpFormat = WAVEFORMATEX();
    LONG nRead = std::min((LONG)ck.cksize, FMT_MAX_BYTES);
    if ((LONG)ck.cksize < FMT_MIN_BYTES || mmioRead(file.Handle(), (HPSTR)lpFormat, nRead) != nRead
        || lpFormat->cbSize != 0) {
        return FORMAT_UNSUPPORTED;
    }
    // The tag is DirectSound's to judge: a format it cannot play fails there.
    // A failed ascent leaves the data chunk unfound.
    mmioAscend(file.Handle(), &ck, 0);
    return FORMAT_OK;
}

bool ReadSamples(cWaveReader& file, MMCKINFO* lpRiff, DSWAVEDATA* lpWave)
{
    MMCKINFO ck = {};
    ck.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(file.Handle(), &ck, lpRiff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || ck.cksize == 0
        || !file.Fits(ck)) {
        return false;
    }
    BYTE* lpData = (BYTE*)malloc(ck.cksize);
    if (!lpData) {
        return false;
    }
    if (mmioRead(file.Handle(), (HPSTR)lpData, (LONG)ck.cksize) != (LONG)ck.cksize) {
        free(lpData);
        return false;
    }
    lpWave->lpData = lpData;
    lpWave->dwSize = ck.cksize;
    return true;
}

} // namespace

bool DSReadWaveFile(const char* lpFileName, DSWAVEDATA* lpWave)
{
    *lpWave = DSWAVEDATA();
    cWaveReader file(lpFileName);
    if (!file.IsOpen()) {
        return false;
    }
    MMCKINFO riff = {};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(file.Handle(), &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) {
        WriteLogAndTrace(NOT_WAVE_TEXT, lpFileName);
        return false;
    }
    WAVEFORMATEX wfx;
    eFormatResult nFormat = ReadFormat(file, &riff, &wfx);
    if (nFormat != FORMAT_OK) {
        if (nFormat == FORMAT_UNSUPPORTED) {
            WriteLogAndTrace(UNSUPPORTED_TEXT, lpFileName);
        }
        return false;
    }
    if (!ReadSamples(file, &riff, lpWave)) {
        return false;
    }
    lpWave->wfx = wfx;
    return true;
}

void DSFreeWave(DSWAVEDATA* lpWave)
{
    free(lpWave->lpData);
    lpWave->lpData = nullptr;
    lpWave->dwSize = 0;
}
