#pragma once

// Every exit status of the program, in one place: --help, the manual page's EXIT STATUS and the
// README say the same.
namespace crumblet {

inline constexpr int kExitPartsFromRecording = 1; // --verify, --replay: the game parts from the recording
inline constexpr int kExitRefused = 2;            // an argument refused, or a file that is not a recording
inline constexpr int kExitUnrecorded = 3;         // the game's recording could not be written, whole or at all
inline constexpr int kExitNoDisplay = 4;          // no display to show the windows on
// Ended by SIGHUP, SIGINT or SIGTERM: 128 and the signal's number (129, 130, 143), as a shell says
// of a program a signal ended; the game ends as when its main window is closed, its recording whole
// (one that had failed gives kExitUnrecorded, as every other way to end does).
inline constexpr int kExitBySignal = 128;

} // namespace crumblet
