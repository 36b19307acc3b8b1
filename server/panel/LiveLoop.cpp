/*
 * Turns an MPEG-TS clip into an endless stream. The constructor scans the clip once and measures
 * the repeat period from the video PTS values. It drops other PES packets that start one period or
 * more after their stream's first PTS. For each kept packet it records where the PCR, PTS and DTS
 * sit and what continuity counter the packet has. append then copies packets from the clip, adding
 * repeat times period to each timestamp modulo 2^33 and moving each counter on by the payload
 * packets its PID carries per repeat.
 */
#include "LiveLoop.h"

#include <algorithm>
#include <map>

namespace orvane::panel {

namespace {

// PTS, DTS and the PCR base are 33-bit counters of a 90 kHz clock, so every shifted value wraps at
// 2^33.
constexpr uint64_t kWrap = uint64_t(1) << 33;

// The five-byte PES timestamp holds 3, 15 and 15 bits of the 33-bit value, each group followed by
// a marker bit that is skipped here.
uint64_t readTimestamp(const uint8_t* b) {
    return (uint64_t((b[0] >> 1) & 7) << 30) | (uint64_t(b[1]) << 22) | (uint64_t(b[2] >> 1) << 15) |
           (uint64_t(b[3]) << 7) | (b[4] >> 1);
}

// Keeps the four prefix bits of byte 0 and sets the three marker bits to 1.
void writeTimestamp(uint8_t* b, uint64_t v) {
    b[0] = uint8_t((b[0] & 0xF1) | ((v >> 29) & 0x0E));
    b[1] = uint8_t(v >> 22);
    b[2] = uint8_t(((v >> 14) & 0xFE) | 1);
    b[3] = uint8_t(v >> 7);
    b[4] = uint8_t(((v << 1) & 0xFE) | 1);
}

// The PCR base is the first 33 bits of the six-byte PCR field; the 9-bit extension after it is
// left untouched.
uint64_t readPcrBase(const uint8_t* b) {
    return (uint64_t(b[0]) << 25) | (uint64_t(b[1]) << 17) | (uint64_t(b[2]) << 9) | (uint64_t(b[3]) << 1) |
           (b[4] >> 7);
}

void writePcrBase(uint8_t* b, uint64_t v) {
    b[0] = uint8_t(v >> 25);
    b[1] = uint8_t(v >> 17);
    b[2] = uint8_t(v >> 9);
    b[3] = uint8_t(v >> 1);
    b[4] = uint8_t((b[4] & 0x7F) | ((v & 1) << 7));
}

struct Parsed {
    uint16_t pid = 0;
    bool pusi = false;
    bool payload = false;
    uint8_t pcr = 0;
    uint8_t pts = 0;
    uint8_t dts = 0;
    uint8_t streamId = 0;
};

Parsed parse(const uint8_t* p) {
    Parsed r;
    r.pid = uint16_t(((p[1] & 0x1F) << 8) | p[2]);
    r.pusi = p[1] & 0x40;
    const int afc = (p[3] >> 4) & 3;
    r.payload = afc & 1;
    size_t start = 4;
    if (afc & 2) {
        const size_t len = p[4];
        // A PCR is present only when the adaptation field is long enough for the flags byte plus
        // six PCR bytes and its PCR flag is set; those bytes start at offset 6.
        if (len >= 7 && (p[5] & 0x10)) r.pcr = 6;
        start = 5 + len;
    }
    // Timestamps are read only from a packet that starts a PES packet whose header fits in 188
    // bytes; stream ids 0xBD and 0xC0 to 0xEF carry PTS/DTS as the flags byte at start+7 says.
    if (r.payload && r.pusi && start + 19 <= LiveLoop::PacketSize && p[start] == 0 && p[start + 1] == 0 &&
        p[start + 2] == 1) {
        r.streamId = p[start + 3];
        const bool timed = r.streamId == 0xBD || (r.streamId >= 0xC0 && r.streamId <= 0xEF);
        const uint8_t flags = p[start + 7];
        if (timed && (flags & 0x80)) r.pts = uint8_t(start + 9);
        if (timed && (flags & 0xC0) == 0xC0) r.dts = uint8_t(start + 14);
    }
    return r;
}

}  // namespace

LiveLoop::LiveLoop(std::shared_ptr<const std::string> clip) : m_clip(std::move(clip)), m_ccStep(8192, 0) {
    // Fewer than eight packets, or any packet without the 0x47 sync byte, leaves m_packets empty,
    // so valid() is false and append writes nothing.
    if (!m_clip || m_clip->size() < PacketSize * 8) return;
    const auto* data = reinterpret_cast<const uint8_t*>(m_clip->data());
    const size_t count = m_clip->size() / PacketSize;
    for (size_t i = 0; i < count; ++i)
        if (data[i * PacketSize] != 0x47) return;  // not a plain TS file

    // The repeat length is the video's: its first to last frame plus one frame.
    std::vector<uint64_t> videoPts;
    for (size_t i = 0; i < count; ++i) {
        const Parsed p = parse(data + i * PacketSize);
        if (p.pts && p.streamId >= 0xE0 && p.streamId <= 0xEF)
            videoPts.push_back(readTimestamp(data + i * PacketSize + p.pts));
    }
    if (videoPts.size() < 2) return;
    std::sort(videoPts.begin(), videoPts.end());
    uint64_t frame = UINT64_MAX;
    // One frame is the smallest step between distinct sorted PTS values. At 25 fps that is 3600
    // ticks, so 240 frames give a period of 239*3600+3600 = 864000 ticks, 9.6 s.
    for (size_t i = 1; i < videoPts.size(); ++i)
        if (videoPts[i] > videoPts[i - 1]) frame = std::min(frame, videoPts[i] - videoPts[i - 1]);
    m_period = int64_t(videoPts.back() - videoPts.front() + frame);

    // Other streams keep only what starts within one period of their own start, so that audio
    // that runs a frame longer than the video does not overlap the next repeat.
    std::map<uint16_t, uint64_t> firstPts;
    std::map<uint16_t, bool> dropping;
    std::vector<uint32_t> payloadCount(8192, 0);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* raw = data + i * PacketSize;
        const Parsed p = parse(raw);
        if (p.pusi && p.pts && !(p.streamId >= 0xE0 && p.streamId <= 0xEF)) {
            const uint64_t pts = readTimestamp(raw + p.pts);
            const auto [it, fresh] = firstPts.emplace(p.pid, pts);
            // A later PES start whose distance from its stream's first PTS, counted across the
            // wrap, is at least one period is dropped, together with its continuation packets,
            // until the next PES start.
            dropping[p.pid] = !fresh && (pts + kWrap - it->second) % kWrap >= uint64_t(m_period);
        } else if (p.pusi) {
            dropping[p.pid] = false;
        }
        if (dropping[p.pid]) continue;
        Packet k;
        k.offset = uint32_t(i * PacketSize);
        k.pid = p.pid;
        k.pcr = p.pcr;
        k.pts = p.pts;
        k.dts = p.dts;
        k.payload = p.payload;
        // Without payload the counter repeats the last one sent; with payload it moves on.
        k.cc = uint8_t((payloadCount[p.pid] + (p.payload ? 0 : 15)) & 0xF);
        if (p.payload) ++payloadCount[p.pid];
        m_packets.push_back(k);
    }
    // The counter step per repeat; a PID with 100 payload packets per repeat moves on by 100 mod
    // 16 = 4.
    for (size_t pid = 0; pid < payloadCount.size(); ++pid) m_ccStep[pid] = uint8_t(payloadCount[pid] & 0xF);
}

void LiveLoop::append(std::string& out, uint64_t first, uint64_t count) const {
    if (!valid()) return;
    const uint64_t n = m_packets.size();
    out.reserve(out.size() + count * PacketSize);
    for (uint64_t i = first; i < first + count; ++i) {
        // Output packet i is kept packet i mod n of repeat i / n, so any range can be made without
        // state from earlier calls.
        const uint64_t repeat = i / n;
        const Packet& k = m_packets[i % n];
        uint8_t p[PacketSize];
        std::copy_n(reinterpret_cast<const uint8_t*>(m_clip->data()) + k.offset, PacketSize, p);
        // Repeat 2 of an 864000-tick period adds 1728000 ticks to every clock field of the packet.
        const uint64_t shift = repeat * uint64_t(m_period) % kWrap;
        if (k.pcr) writePcrBase(p + k.pcr, (readPcrBase(p + k.pcr) + shift) % kWrap);
        if (k.pts) writeTimestamp(p + k.pts, (readTimestamp(p + k.pts) + shift) % kWrap);
        if (k.dts) writeTimestamp(p + k.dts, (readTimestamp(p + k.dts) + shift) % kWrap);
        const uint8_t cc = uint8_t((k.cc + repeat * m_ccStep[k.pid]) & 0xF);
        p[3] = uint8_t((p[3] & 0xF0) | cc);
        out.append(reinterpret_cast<const char*>(p), PacketSize);
    }
}

}  // namespace orvane::panel
