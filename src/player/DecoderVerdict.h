#pragma once

#include <atomic>

namespace orvane {

// What the engines of one media runtime found out about hardware decoding, per output: every
// hardware decoder was passed over before it looked at the stream (its device did not open, or
// the mode skips it). Neither depends on the codec, and an output's interops are fixed when its
// render context is made, so later streams would only repeat the failures (tens of milliseconds
// on each channel change, mostly the VDPAU and VA-API drivers' loading). Engines of other
// threads report too, hence atomics. A GPU or driver that appears while the runtime lives is
// used by the next one.
class DecoderVerdict {
public:
    bool noHardware(bool render) const { return m_none[render ? 0 : 1].load(); }
    void ruleOutHardware(bool render) { m_none[render ? 0 : 1].store(true); }

private:
    std::atomic_bool m_none[2] = {false, false};
};

}  // namespace orvane
