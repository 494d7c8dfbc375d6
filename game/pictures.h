#pragma once

#include "picture.h"

#include <functional>

namespace crumblet {

// The main window's pictures, loaded once and kept for the whole run.
struct Pictures {
    Picture p1, p2, p3, p4;    // the player: right, mouth open, left; flat face
    Picture p1r, p2r, p3r;     // the rival
    Picture bread;             // Image1's own drawing
    Picture pan2;              // the handwritten word that replaces it after a corrected start level
    Picture it1, it2, it3, it4, it5, it6, it7, it8; // items above the breads
    Picture nili;              // the empty item picture: all black
    Picture bigami;            // the net
    Picture saku;              // the fence
};

// Every picture, each loaded by the name of its file (assets/pictures/<name>.png): one list for
// every front end, whatever decodes the files.
Pictures loadPictures(const std::function<Picture(const char* name)>& load);

} // namespace crumblet
