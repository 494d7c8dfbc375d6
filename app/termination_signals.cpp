#include "termination_signals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace crumblet {
namespace {

// Where the handler writes: made before any handler is installed, read in the handler.
volatile std::sig_atomic_t signalWriter = -1;

void signalTaken(int signal)
{
    const int saved = errno;
    const char number = static_cast<char>(signal);
    const ssize_t written = ::write(signalWriter, &number, 1);
    static_cast<void>(written); // a full socket already holds a signal to end on
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int signal)> taken)
    : taken_(std::move(taken))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0)
        return; // the signals keep their system's meaning
    signalWriter = sockets_[1];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readSignals(); });
    struct sigaction action {};
    action.sa_handler = signalTaken;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous_[i]);
        if (previous_[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier_)
        return;
    restore();
    signalWriter = -1;
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void TerminationSignals::readSignals()
{
    char numbers[16];
    const ssize_t n = ::read(sockets_[0], numbers, sizeof numbers);
    for (ssize_t i = 0; i < n; ++i) {
        const int signal = static_cast<unsigned char>(numbers[i]);
        if (!received_) {
            received_ = signal;
            restore(); // a second signal ends the program at once, as without the game's handling
            taken_(signal);
        }
    }
}

void TerminationSignals::restore()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous_[i], nullptr);
}

} // namespace crumblet
