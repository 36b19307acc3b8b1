/*
 * Installs handlers for three termination signals that only write the signal number as one byte
 * into a nonblocking socket pair. The event loop reads the bytes and calls the callback once per
 * byte.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace orvane {

namespace {
// Shared by every instance and created only once; later instances reuse it.
int s_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void noteSignal(int signal) {
    // Only async-signal-safe calls here: one byte into the socket, read on the event loop.
    const unsigned char byte = static_cast<unsigned char>(signal);
    // The interrupted code may still read errno, and write can change it.
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}
}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    // If the pair cannot be made, no handler is installed and the signals keep their default
    // action.
    if (s_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

void TerminationSignals::readSignal() {
    unsigned char byte = 0;
    while (::read(s_pipe[0], &byte, 1) == 1)
        if (m_onSignal) m_onSignal(int(byte));
}

}  // namespace orvane
