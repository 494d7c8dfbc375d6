// SIGHUP, SIGINT and SIGTERM reach the program through its event loop, once; one ignored when the
// program started stays ignored.
#include "termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace crumblet::test {
namespace {

// The loop's status: the signal's number when one ended it, 0 when nothing did within a while.
int runLoop()
{
    QTimer::singleShot(2000, [] { QCoreApplication::exit(0); });
    return QCoreApplication::exec();
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, EndsTheLoopOnceThroughIt)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    std::vector<int> taken;
    {
        const TerminationSignals ending([&taken](int signal) {
            taken.push_back(signal);
            QCoreApplication::exit(signal);
        });
        std::raise(GetParam()); // handled at once: only the socket is written
        EXPECT_TRUE(taken.empty()) << "taken in the handler, not by the loop";
        EXPECT_EQ(runLoop(), GetParam());
        EXPECT_EQ(ending.received(), GetParam());
    }
    EXPECT_EQ(taken, std::vector<int>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGHUP, SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& signal) { return std::string(strsignal(signal.param)); });

TEST(TerminationSignals, ASignalIgnoredWhenTheProgramStartedStaysIgnored)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    std::signal(SIGHUP, SIG_IGN); // as nohup starts a program
    {
        const TerminationSignals ending([](int signal) { QCoreApplication::exit(signal); });
        std::raise(SIGHUP);
        EXPECT_EQ(runLoop(), 0);
        EXPECT_EQ(ending.received(), std::nullopt);
    }
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
} // namespace crumblet::test
