// Writes the tests' tone: a 16-bit stereo WAV at 44100 Hz, one second of a
// 441 Hz sine at half of full scale, so the second holds whole cycles and
// loops without a seam. Usage: zt_make_tone OUT.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void Le(std::vector<unsigned char>& v, uint32_t n, int nBytes)
{
    for (int i = 0; i < nBytes; i++) v.push_back((unsigned char)(n >> (8 * i)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: zt_make_tone OUT.wav\n");
        return 2;
    }
    const uint32_t nRate = 44100, nFrames = 44100, nChannels = 2;
    const uint32_t nData = nFrames * nChannels * 2;
    std::vector<unsigned char> v;
    for (char c : { 'R', 'I', 'F', 'F' }) v.push_back((unsigned char)c);
    Le(v, 36 + nData, 4);
    for (char c : { 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ' }) v.push_back((unsigned char)c);
    Le(v, 16, 4);
    Le(v, 1, 2);
    Le(v, nChannels, 2);
    Le(v, nRate, 4);
    Le(v, nRate * nChannels * 2, 4);
    Le(v, nChannels * 2, 2);
    Le(v, 16, 2);
    for (char c : { 'd', 'a', 't', 'a' }) v.push_back((unsigned char)c);
    Le(v, nData, 4);
    for (uint32_t i = 0; i < nFrames; i++) {
        const double s = 0.5 * sin(2.0 * 3.14159265358979323846 * 441.0 * i / nRate);
        const int16_t n = (int16_t)lround(s * 32767.0);
        Le(v, (uint16_t)n, 2);
        Le(v, (uint16_t)n, 2);
    }
    FILE* f = fopen(argv[1], "wb");
    if (!f) {
        return 1;
    }
    const bool bOk = fwrite(v.data(), 1, v.size(), f) == v.size();
    return fclose(f) == 0 && bOk ? 0 : 1;
}
