#pragma once

#include "recording.h"

#include <cstdint>
#include <memory>

namespace crumblet {

// The game's recording, written on the program's in-memory file system; the page keeps it in the
// browser's storage, the newest kept by the desktop's rule, and offers it for download.
class PageRecording {
public:
    PageRecording();
    PageRecording(const PageRecording&) = delete;
    PageRecording& operator=(const PageRecording&) = delete;

    // Null when the file could not be made: the game plays on unrecorded.
    RecordingWriter* writer() { return writer_ && writer_->ok() ? writer_.get() : nullptr; }
    // What is written so far, handed to the file, for the page to keep as it stands.
    void flush();

private:
    std::unique_ptr<RecordingWriter> writer_;
    std::uintmax_t written_ = 0; // what the page was last told of
};

} // namespace crumblet
