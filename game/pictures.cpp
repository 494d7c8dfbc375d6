/*
 * Calls load once per picture, passing the member's own name, and stores whatever comes back
 * unchecked. A new member of Pictures needs its line here, or it stays an empty Picture.
 */
#include "pictures.h"

namespace crumblet {

Pictures loadPictures(const std::function<Picture(const char* name)>& load)
{
    Pictures p;
    p.p1 = load("p1");
    p.p2 = load("p2");
    p.p3 = load("p3");
    p.p4 = load("p4");
    p.p1r = load("p1r");
    p.p2r = load("p2r");
    p.p3r = load("p3r");
    p.bread = load("bread");
    p.pan2 = load("pan2");
    p.it1 = load("it1");
    p.it2 = load("it2");
    p.it3 = load("it3");
    p.it4 = load("it4");
    p.it5 = load("it5");
    p.it6 = load("it6");
    p.it7 = load("it7");
    p.it8 = load("it8");
    p.nili = load("nili");
    p.bigami = load("bigami");
    p.saku = load("saku");
    return p;
}

} // namespace crumblet
