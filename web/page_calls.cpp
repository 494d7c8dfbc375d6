// The program's calls to the page, each handed straight to the page's script.
#include "page_calls.h"

#include <emscripten.h>

// Awaited through Asyncify (listed in ASYNCIFY_IMPORTS): the program's stack unwinds while it sleeps.
EM_JS(void, crumblet_page_wait, (double ms), { return Asyncify.handleAsync(() => CrumbletPage.wait(ms)); });

// Pointers arrive as byte addresses, so >> 2 makes them HEAP32 indexes. A missing number becomes 0
// through | 0, and a missing text empties the buffer, so nothing stays from the event before. With
// nothing queued, fields and text are left untouched.
EM_JS(int, crumblet_page_next, (int* fields, char* text, int textSize), {
    const event = CrumbletPage.next();
    if (!event)
        return 0;
    for (let i = 0; i < 4; ++i)
        HEAP32[(fields >> 2) + i] = event.numbers[i] | 0;
    stringToUTF8(event.text || "", text, textSize);
    return event.kind;
});

// Nothing is copied: pixels is an offset into the heap's buffer and the rectangles are a view of
// it, 4 * count ints long, so 3 rectangles give 12.
EM_JS(void, crumblet_page_present, (const std::uint8_t* pixels, int width, int height, const int* rects, int count), {
    CrumbletPage.present(HEAPU8.buffer, pixels, width, height, HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count));
});

// Packs R 0x12, G 0x34, B 0x56 into 0xff123456, dropping the picture's own alpha; >>> 0 makes the
// signed result of the bit operations unsigned. When there is no picture, width and height are not
// written.
EM_JS(std::uint32_t*, crumblet_page_picture, (const char* name, int* width, int* height), {
    const picture = CrumbletPage.picture(UTF8ToString(name));
    if (!picture)
        return 0;
    const count = picture.width * picture.height;
    const at = _malloc(count * 4);
    const rgba = picture.data;
    for (let i = 0; i < count; ++i)
        HEAPU32[(at >> 2) + i] = (0xff000000 | rgba[4 * i] << 16 | rgba[4 * i + 1] << 8 | rgba[4 * i + 2]) >>> 0;
    HEAP32[width >> 2] = picture.width;
    HEAP32[height >> 2] = picture.height;
    return at;
});

EM_JS(int, crumblet_page_file_state, (const char* name), { return CrumbletPage.fileState(UTF8ToString(name)); });

// The size is counted in UTF-8 bytes, not characters: two kana take 3 bytes each, 7 with the
// terminating zero. Only undefined gives null; an empty translation comes back as an allocated
// empty string.
EM_JS(char*, crumblet_page_translation, (const char* context, const char* source), {
    const shown = CrumbletPage.translation(UTF8ToString(context), UTF8ToString(source));
    if (shown === undefined)
        return 0;
    const size = lengthBytesUTF8(shown) + 1;
    const at = _malloc(size);
    stringToUTF8(shown, at, size);
    return at;
});

// Falls back to the single language where the browser has no list, and to an empty line where it
// has neither.
EM_JS(char*, crumblet_page_languages, (), {
    const list = (navigator.languages || [navigator.language || ""]).join("\n");
    const size = lengthBytesUTF8(list) + 1;
    const at = _malloc(size);
    stringToUTF8(list, at, size);
    return at;
});

EM_JS(void, crumblet_page_use_language, (const char* language), { CrumbletPage.useLanguage(UTF8ToString(language)); });

// The strings are decoded into the script's own before the call, so the caller's buffers need not
// outlive it.
EM_JS(int, crumblet_page_open_box, (const char* kind, int error, const char* caption, const char* text, int maxLength), {
    return CrumbletPage.openBox(UTF8ToString(kind), error != 0, UTF8ToString(caption), UTF8ToString(text), maxLength);
});

EM_JS(void, crumblet_page_close_box, (int id), { CrumbletPage.closeBox(id); });

EM_JS(void, crumblet_page_show_text, (const char* id, const char* text), {
    CrumbletPage.showText(UTF8ToString(id), UTF8ToString(text));
});

EM_JS(void, crumblet_page_show_gauge, (const char* id, int position, int maximum), {
    CrumbletPage.showGauge(UTF8ToString(id), position, maximum);
});

EM_JS(void, crumblet_page_show_item, (const char* id, int enabled, const char* description), {
    CrumbletPage.showItem(UTF8ToString(id), enabled != 0, UTF8ToString(description));
});

EM_JS(void, crumblet_page_show_window, (const char* id, int shown), { CrumbletPage.showWindow(UTF8ToString(id), shown != 0); });

EM_JS(void, crumblet_page_place, (const char* id, int x, int y), { CrumbletPage.place(UTF8ToString(id), x, y); });

EM_JS(void, crumblet_page_enable, (const char* id, int enabled), { CrumbletPage.enable(UTF8ToString(id), enabled != 0); });

EM_JS(void, crumblet_page_check, (const char* id), { CrumbletPage.check(UTF8ToString(id)); });

// The block is a snapshot the caller must free: recordings kept or forgotten later do not change
// it.
EM_JS(char*, crumblet_page_recordings, (), {
    const listing = CrumbletPage.recordings();
    const size = lengthBytesUTF8(listing) + 1;
    const at = _malloc(size);
    stringToUTF8(listing, at, size);
    return at;
});

// Only the path crosses over, not the recording's bytes. crumblet_page_recording_grew names no
// recording, so it relies on this call having come first.
EM_JS(void, crumblet_page_record, (const char* path, const char* name), {
    CrumbletPage.record(UTF8ToString(path), UTF8ToString(name));
});

EM_JS(void, crumblet_page_recording_grew, (), { CrumbletPage.grew(); });

EM_JS(void, crumblet_page_forget_recording, (const char* name), { CrumbletPage.forget(UTF8ToString(name)); });

EM_JS(void, crumblet_page_say, (const char* lines), { CrumbletPage.say(UTF8ToString(lines)); });
