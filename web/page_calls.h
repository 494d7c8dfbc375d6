#pragma once

#include <cstdint>

// What the program asks of the page (web/crumblet.js, as CrumbletPage). The page never calls into
// the program: it queues what happens, and the program takes it from there in its own wait.
extern "C" {
// Waits until the page has queued something, or for ms milliseconds (for ever when negative). The
// one place the program sleeps.
void crumblet_page_wait(double ms);
// Takes the oldest thing queued: its kind (0 when nothing is queued), its numbers in fields[0..3]
// and its text, cut to textSize bytes with the terminating zero.
int crumblet_page_next(int* fields, char* text, int textSize);
// Draws the changed rectangles (x, y, width, height each) of a frame of R, G, B, A bytes.
void crumblet_page_present(const std::uint8_t* pixels, int width, int height, const int* rects, int count);
// A picture the page has decoded, as 0xffRRGGBB pixels taken with malloc; null when it has none.
std::uint32_t* crumblet_page_picture(const char* name, int* width, int* height);
// Whether the page could fetch the file beside it: 1 read, 0 missing, -1 not readable as a picture.
int crumblet_page_file_state(const char* name);
// The translation of a text the game shows, taken with malloc; null where there is none.
char* crumblet_page_translation(const char* context, const char* source);
// The browser's languages, most wanted first, one a line, taken with malloc.
char* crumblet_page_languages();
// The page's own texts shown in the language chosen ("ja", "en").
void crumblet_page_use_language(const char* language);
// Shows a box; its answer comes queued with the id returned. A maxLength of -1: a replayed box,
// which answers nothing.
int crumblet_page_open_box(const char* kind, int error, const char* caption, const char* text, int maxLength);
void crumblet_page_close_box(int id);
// The windows' parts: a text shown, a gauge, an item picture's state, a window shown or hidden.
void crumblet_page_show_text(const char* id, const char* text);
void crumblet_page_show_gauge(const char* id, int position, int maximum);
void crumblet_page_show_item(const char* id, int enabled, const char* description);
void crumblet_page_show_window(const char* id, int shown);
// Places a window at x, y from the field's top-left corner.
void crumblet_page_place(const char* id, int x, int y);
// The recordings kept in the browser's storage, "name<TAB>bytes" a line, taken with malloc.
char* crumblet_page_recordings();
// The game's recording is written at path: the page keeps it by its name as it grows.
void crumblet_page_record(const char* path, const char* name);
// The game's recording grew: the page keeps what it now holds.
void crumblet_page_recording_grew();
void crumblet_page_forget_recording(const char* name);
// Says lines on the page (a replay's verdict).
void crumblet_page_say(const char* lines);
// A control, or every control of a group, clickable or not; a choice of a group selected.
void crumblet_page_enable(const char* id, int enabled);
void crumblet_page_check(const char* id);
}

namespace crumblet {

// The kinds of what the page queues, and their numbers.
enum class PageEvent {
    None = 0,
    KeyDown = 1,        // key id, repeat; the key's KeyboardEvent.code as text
    KeyUp = 2,          // key id; the code as text
    FocusLost = 3,      // the page hidden or left
    FocusBack = 4,
    PadDown = 5,        // button 0-4
    PadUp = 6,          // button, 1 when let go over it
    Wheel = 7,          // notches, up positive
    Pointer = 8,        // x, y in the field's pixels
    BoxAnswer = 9,      // box id, 1 for OK; the typed text
    Click = 10,         // the handler's name as the game writes it ("Form3.it1Click"), as text
    GamepadButton = 11, // controller, the browser's button index, 1 down, 1 in the browser's standard layout
    GamepadAxis = 12,   // controller, the browser's axis index, its position in thousandths (-1000 left or up)
    GamepadGone = 13,   // controller
};

} // namespace crumblet
