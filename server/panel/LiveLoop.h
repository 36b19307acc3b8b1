#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::panel {

// An MPEG-TS clip repeated without end as one continuous stream: each repeat has its PCR, PTS
// and DTS moved on by the clip's length and its continuity counters carried on, so players see
// one unbroken broadcast instead of a jump back every few seconds. Packet n of the endless
// stream is a pure function of n, so any stretch of it can be made on demand, also for ranges.
class LiveLoop {
public:
    static constexpr size_t PacketSize = 188;

    explicit LiveLoop(std::shared_ptr<const std::string> clip);

    bool valid() const { return !m_packets.empty(); }
    // Packets in one repeat, and how long one repeat plays.
    uint64_t packetsPerLoop() const { return m_packets.size(); }
    double periodSeconds() const { return double(m_period) / 90000.0; }
    size_t clipBytes() const { return m_clip->size(); }

    // Appends packets [first, first + count) of the endless stream.
    void append(std::string& out, uint64_t first, uint64_t count) const;

private:
    struct Packet {
        uint32_t offset = 0;  // in the clip
        uint16_t pid = 0;
        uint8_t pcr = 0;  // byte offsets inside the packet; 0 when absent
        uint8_t pts = 0;
        uint8_t dts = 0;
        uint8_t cc = 0;  // counter value within the first repeat
        bool payload = false;
    };

    std::shared_ptr<const std::string> m_clip;
    std::vector<Packet> m_packets;
    std::vector<uint8_t> m_ccStep;  // per PID: payload packets per repeat, mod 16
    int64_t m_period = 0;           // 90 kHz ticks
};

}  // namespace orvane::panel
