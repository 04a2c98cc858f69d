// Item icons of the small things: rings, gems and the amulet; eight keys told apart by
// metal and by the shape of the bow; torch, bones and the gear of a journey; the spell
// scrolls, each with its spell's number written on the sheet and a seal of its colour;
// books, charms and curiosities.
#include <cmath>

#include "icon_pen.h"
#include "item_icon_table.h"

namespace {

// A null gem pointer selects the plain band, which gets a glint on its upper left; otherwise the
// stone is set on top and carries its own glint.
void ring(IconPen& k, const Ramp& metal, const Ramp* gem) {
    k.ball(8.5f, 11.0f, 6.0f, 4.2f, metal, 0.62f, 0.5f);
    k.hole(8.5f, 11.0f, 3.6f, 2.0f);
    k.ball(8.5f, 11.0f, 6.0f, 4.2f, metal, 0.62f, 0.5f);   // again, so the hole's rim is lit
    // This cut is not the first one repeated: it spans y 9.2 to 13.4 where the first spanned 9.0
    // to 13.0, so a thin lit rim stays at the top and the lower band gets slimmer.
    k.hole(8.5f, 11.3f, 3.6f, 2.1f);
    if (gem) {
        // The stone reaches down to y 8.4 and the band's top is at 6.8, so the two overlap and the
        // stone looks set in the metal. It has to follow the band, or the band would cover its
        // foot.
        k.ball(8.5f, 6.0f, 2.6f, 2.4f, *gem, 0.5f, 0.55f);
        k.px(7, 5, k.p.grey.at(15));
    } else {
        // The metal is a parameter and each ramp carries its own count, so the last entry is taken
        // from the count and not from a fixed index.
        k.line(4, 8, 7, 7, metal.at(metal.count - 1));
    }
}

// A cut stone: cut 0 round, 1 square, 2 oval, 3 brilliant.
void gem(IconPen& k, const Ramp& r, int cut) {
    const ArtPalette& p = k.p;
    if (cut == 1) {
        k.shape({{4.5f, 3.5f}, {12.5f, 3.5f}, {15.0f, 6.0f}, {15.0f, 12.0f}, {12.5f, 14.5f}, {4.5f, 14.5f}, {2.0f, 12.0f}, {2.0f, 6.0f}}, r, 0.62f, 0.3f);
        k.tint({{5.5f, 6.5f}, {11.5f, 6.5f}, {11.5f, 11.5f}, {5.5f, 11.5f}}, r, 0.75f);
    } else if (cut == 3) {
        k.shape({{2.0f, 7.0f}, {5.0f, 4.0f}, {12.0f, 4.0f}, {15.0f, 7.0f}, {8.5f, 15.5f}}, r, 0.9f, 0.45f);
        // The facet shades are fractions of the ramp's length so that they work for whichever ramp
        // is passed: with 16 entries the three lines use 15, 8 and 5.
        k.line(2, 7, 15, 7, r.at(r.count - 1));
        k.line(5, 7, 8, 15, r.at(r.count / 2));
        k.line(12, 7, 9, 15, r.at(r.count / 3));
    } else {
        // Cut 2 makes the stone narrower and taller, 5 by 6.5. Any other value that gets here, not
        // just 0, gives the 6 by 6 round.
        k.ball(8.5f, 9.0f, cut == 2 ? 5.0f : 6.0f, cut == 2 ? 6.5f : 6.0f, r, 0.48f, 0.55f);
        k.ball(8.0f, 8.5f, 2.6f, 2.6f, r, 0.72f, 0.3f);
    }
    // The glint is shared by all cuts and sits at one fixed place, so a new cut has to cover
    // pixels (5, 6) and (6, 5) or the glint would float beside it.
    k.px(5, 6, p.grey.at(15));
    k.px(6, 5, p.grey.at(13));
}

// The two strands of the chain start at columns 2 and 15 and close in by one column a row, ending
// side by side at (8, 7) and (9, 7), right above the medallion's top at y 7.5. Alternating shades
// make the links, and the right strand is the darker.
void amulet(IconPen& k) {
    const ArtPalette& p = k.p;
    for (int i = 0; i < 7; ++i) {
        k.px(2 + i, 1 + i, i % 2 ? p.gold.at(13) : p.gold.at(8));
        k.px(15 - i, 1 + i, i % 2 ? p.gold.at(11) : p.gold.at(7));
    }
    k.ball(8.5f, 12.0f, 4.5f, 4.5f, p.gold, 0.6f, 0.45f);
    k.ball(8.5f, 12.0f, 2.8f, 2.8f, p.sky, 0.5f, 0.55f);
    k.px(7, 11, p.grey.at(15));
}

// Keys lie across with the bow on the left; bow 0 ring, 1 trefoil, 2 square, 3 ring with
// a gem, 4 knob (bone), 5 diamond, 6 crystal point, 7 skull.
void key(IconPen& k, const Ramp& r, float base, int bow, bool doubleBit) {
    const ArtPalette& p = k.p;
    // The shaft comes before the bow, so that the bow covers its left end and no seam shows
    // between them.
    k.rod(6.0f, 9.0f, 16.0f, 9.0f, 1.0f, 1.0f, r, base);
    // The bit is a flat colour, so base is turned into a ramp index here: 0.42 on a ramp of 16
    // gives int(6.72) = 6. A base below 1 keeps the index under the count.
    k.rect(12, 10, 15, 13, r.at(int(base * float(r.count))));
    // Colour 0 is the empty pixel, so these two cut a notch up into the bit and leave teeth on
    // either side.
    k.px(13, 12, 0);
    k.px(13, 13, 0);
    // The double bit adds a second, shorter tooth nearer the bow and widens the notch in the first
    // by a pixel, so such keys differ in outline as well as in metal.
    if (doubleBit) {
        k.rect(9, 10, 10, 12, r.at(int(base * float(r.count))));
        k.px(14, 13, 0);
    }
    switch (bow) {
    case 1:
        for (const Point c : {Point{3.5f, 5.5f}, Point{3.5f, 12.5f}, Point{1.8f, 9.0f}}) k.ball(c.x + 0.5f, c.y, 2.3f, 2.3f, r, base + 0.05f);
        // The middle ball joins the three leaves to the shaft. It is painted after them and before
        // the hole, which would otherwise be filled again.
        k.ball(5.0f, 9.0f, 2.2f, 2.2f, r, base);
        k.hole(5.0f, 9.0f, 0.9f, 0.9f);
        break;
    case 2:
        k.shape({{0.5f, 4.5f}, {7.5f, 4.5f}, {7.5f, 13.5f}, {0.5f, 13.5f}}, r, base + 0.25f, base - 0.1f);
        k.rect(3, 7, 4, 10, 0);
        break;
    case 4:
        k.ball(3.5f, 6.5f, 2.6f, 2.6f, r, base);
        k.ball(3.5f, 11.5f, 2.6f, 2.6f, r, base);
        // Both rods end at (6.5, 9), where the shaft begins, so the two knobs are tied to it and
        // do not float.
        k.rod(3.5f, 6.5f, 6.5f, 9.0f, 1.3f, 1.3f, r, base);
        k.rod(3.5f, 11.5f, 6.5f, 9.0f, 1.3f, 1.3f, r, base);
        break;
    case 5:
        k.shape({{4.0f, 3.5f}, {8.0f, 9.0f}, {4.0f, 14.5f}, {0.0f, 9.0f}}, r, base + 0.25f, base - 0.1f);
        k.hole(4.0f, 9.0f, 1.2f, 1.6f);
        break;
    case 6:
        k.shape({{4.0f, 2.0f}, {7.5f, 9.0f}, {4.0f, 16.0f}, {0.5f, 9.0f}}, r, base + 0.35f, base - 0.05f);
        k.line(4, 3, 4, 14, r.at(r.count - 1));
        break;
    case 7:
        k.ball(4.0f, 8.5f, 3.9f, 4.2f, r, base + 0.1f);
        k.rect(2, 12, 5, 13, r.at(2));
        k.ellipse(2.6f, 8.0f, 1.0f, 1.1f, p.red.at(7));
        k.ellipse(5.4f, 8.0f, 1.0f, 1.1f, p.red.at(7));
        k.px(4, 10, GAME_CONTOUR);
        break;
    // Ring bows 0 and 3 share this branch, and any bow number without a case of its own also ends
    // up as a plain ring.
    default:
        k.ball(4.0f, 9.0f, 3.9f, 3.9f, r, base + 0.05f);
        k.hole(4.0f, 9.0f, 1.7f, 1.7f);
        // The gem straddles the ring's top edge at y 5.1. Its lowest point is 6.3 and the hole
        // starts at 7.3, so the opening stays clear.
        if (bow == 3) k.ball(4.0f, 4.8f, 1.5f, 1.5f, p.red, 0.5f);
        break;
    }
}

void torch(IconPen& k) {
    const ArtPalette& p = k.p;
    k.rod(4.0f, 16.5f, 10.0f, 8.5f, 1.1f, 1.3f, p.wood, 0.4f);
    k.ball(10.5f, 7.5f, 2.2f, 1.8f, p.wood, 0.15f);
    k.ball(11.5f, 4.5f, 2.8f, 4.0f, p.red, 0.75f, 0.3f);
    // The hot core uses the same red ramp at full brightness. It lies low inside the flame and
    // must come after it, or the flame would hide it.
    k.ball(11.3f, 5.5f, 1.4f, 2.2f, p.red, 1.0f, 0.1f);
    k.px(13, 1, p.red.at(11));
}

// Kind 0 is the long bone, a shaft with a pair of knobs at each end; any other kind is the skull.
void bone(IconPen& k, int kind) {
    const ArtPalette& p = k.p;
    if (kind == 0) {
        k.rod(4.5f, 13.0f, 12.5f, 5.0f, 1.3f, 1.3f, p.parchment, 0.5f);
        for (const Point c : {Point{2.5f, 13.0f}, Point{4.5f, 15.0f}, Point{12.5f, 3.0f}, Point{14.5f, 5.0f}}) k.ball(c.x, c.y, 1.8f, 1.8f, p.parchment, 0.55f);
        return;
    }
    k.ball(8.5f, 7.5f, 6.5f, 6.0f, p.parchment, 0.55f, 0.45f);
    k.shape({{5.0f, 11.0f}, {12.0f, 11.0f}, {11.5f, 16.0f}, {5.5f, 16.0f}}, p.parchment, 0.5f, 0.35f);
    k.ellipse(6.0f, 8.5f, 1.7f, 1.9f, GAME_CONTOUR);
    k.ellipse(11.0f, 8.5f, 1.7f, 1.9f, GAME_CONTOUR);
    k.px(8, 11, GAME_CONTOUR);
    k.px(9, 11, p.parchment.at(1));
    // Dark pixels at x 6, 8 and 10 are the gaps; the jaw pixels left between them read as teeth,
    // under the dark line of the mouth in row 14.
    for (int x = 6; x <= 11; x += 2) k.px(x, 15, p.parchment.at(1));
    k.line(6, 14, 11, 14, p.parchment.at(2));
}

void purse(IconPen& k, bool coins) {
    const ArtPalette& p = k.p;
    if (coins) {
        // The coins run roughly from the bottom of the heap to the top. Each one covers part of
        // those before it, so changing the order changes which coin lies on which.
        const float at[][2] = {{5, 14}, {11.5f, 14.5f}, {8, 12}, {4.5f, 10.5f}, {11, 10}, {8, 7.5f}};
        for (const auto& c : at) {
            k.ball(c[0] + 0.5f, c[1] + 0.5f, 3.4f, 1.8f, p.gold, 0.45f, 0.4f);
            // The bright face is smaller than the coin and half a pixel higher. That leaves about
            // 0.1 of the darker edge above it and 1.1 below, which gives the coin its thickness.
            k.ball(c[0] + 0.5f, c[1], 2.6f, 1.2f, p.gold, 0.8f, 0.3f);
        }
        return;
    }
    k.ball(8.5f, 11.5f, 6.5f, 5.5f, p.leather, 0.5f, 0.5f);
    k.shape({{6.5f, 4.0f}, {10.5f, 4.0f}, {9.8f, 7.0f}, {7.2f, 7.0f}}, p.leather, 0.6f, 0.4f);
    k.shape({{4.5f, 1.5f}, {12.5f, 1.5f}, {10.5f, 4.5f}, {6.5f, 4.5f}}, p.leather, 0.65f, 0.5f);
    k.line(6, 6, 11, 6, p.gold.at(12));
    k.px(12, 7, p.gold.at(13));
    k.px(12, 8, p.gold.at(9));
}

void candle(IconPen& k) {
    const ArtPalette& p = k.p;
    k.ball(8.5f, 15.5f, 6.5f, 1.6f, p.gold, 0.55f);
    k.rod(8.5f, 14.0f, 8.5f, 6.5f, 2.4f, 2.4f, p.parchment, 0.7f, 0.35f);
    k.line(8, 6, 8, 7, p.wood.at(2));
    k.ball(8.5f, 3.5f, 1.5f, 2.6f, p.red, 0.9f, 0.15f);
    k.px(8, 4, p.grey.at(15));
    k.line(10, 8, 10, 11, p.parchment.at(7));   // a run of wax
}

void rope(IconPen& k) {
    const ArtPalette& p = k.p;
    // The turns go from the outside in, with r at 7.0, 5.4, 3.8 and 2.2, because each hole clears
    // everything within its turn and would wipe out smaller ones already drawn. Four is the limit
    // for these steps: a fifth turn would have r 0.6 and a hole of negative radius.
    for (int i = 0; i < 4; ++i) {
        const float r = 7.0f - 1.6f * float(i);
        k.ball(8.5f, 9.5f, r, r * 0.8f, p.wood, 0.62f - 0.05f * float(i), 0.35f);
        k.hole(8.5f, 9.5f, r - 1.0f, r * 0.8f - 1.0f);
    }
    // Every third diagonal of the painted pixels is darkened to suggest twisted strands. Empty
    // pixels are skipped so the gaps between turns stay open, and the loose end is added
    // afterwards and stays unstriped.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            if (k.c.get(x, y) && (x + y) % 3 == 0) k.px(x, y, p.wood.at(6));
    k.rod(14.0f, 12.0f, 16.0f, 16.5f, 0.8f, 0.8f, p.wood, 0.6f);
}

void lantern(IconPen& k) {
    const ArtPalette& p = k.p;
    k.hole(8.5f, 1.5f, 2.0f, 1.5f);
    k.ball(8.5f, 2.0f, 2.2f, 1.8f, p.grey, 0.5f);
    k.hole(8.5f, 2.0f, 1.0f, 0.8f);
    k.shape({{4.5f, 3.5f}, {12.5f, 3.5f}, {14.0f, 5.5f}, {3.0f, 5.5f}}, p.grey, 0.6f, 0.4f);
    k.shape({{4.0f, 5.5f}, {13.0f, 5.5f}, {13.0f, 14.5f}, {4.0f, 14.5f}}, p.red, 0.85f, 0.65f);
    k.ball(8.5f, 10.5f, 1.6f, 2.4f, p.red, 1.0f, 0.1f);
    // The bars come after the flame so that it shines from behind them. The middle one, which
    // crosses the flame, is darker to stand out against it.
    for (const int x : {4, 8, 12}) k.line(x, 5, x, 14, p.grey.at(x == 8 ? 5 : 8));
    k.shape({{3.0f, 14.5f}, {14.0f, 14.5f}, {13.0f, 16.5f}, {4.0f, 16.5f}}, p.grey, 0.55f, 0.35f);
}

// Digits of three by five pixels, for the spell numbers on the scrolls.
constexpr uint16_t DIGITS[10] = {0x7B6F, 0x2C97, 0x73E7, 0x72CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// Each digit is 15 bits read row by row, with bit 14 at the top left: row 2, column 1 is bit 14 -
// 6 - 1 = 7. Only set bits are painted, so the sheet shows through the rest. d indexes the table
// unchecked and must be 0 to 9.
void digit(IconPen& k, int x, int y, int d, uint8_t v) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (DIGITS[d] >> (14 - row * 3 - col) & 1) k.px(x + col, y + row, v);
}

// A sheet hanging between two rolls; spell 0 is the letter, folded with no seal.
void scroll(IconPen& k, int spell) {
    const ArtPalette& p = k.p;
    if (spell == 0) {
        k.shape({{1.5f, 4.5f}, {15.5f, 4.5f}, {15.5f, 14.5f}, {1.5f, 14.5f}}, p.parchment, 0.85f, 0.6f);
        k.line(2, 5, 8, 10, p.parchment.at(2));
        k.line(15, 5, 9, 10, p.parchment.at(2));
        for (int y = 11; y <= 13; y += 2) k.line(4, y, 13, y, p.wood.at(5));
        return;
    }
    k.shape({{3.5f, 3.5f}, {13.5f, 3.5f}, {13.5f, 14.0f}, {3.5f, 14.0f}}, p.parchment, 0.9f, 0.62f);
    k.rod(2.0f, 2.5f, 15.0f, 2.5f, 1.5f, 1.5f, p.parchment, 0.62f);
    k.rod(2.0f, 14.5f, 15.0f, 14.5f, 1.5f, 1.5f, p.parchment, 0.5f);
    const uint8_t ink = p.wood.at(2);
    // A single digit stands in columns 6 to 8. Two digits take 4 to 6 and 8 to 10 with column 7
    // blank between them, so spell 15 is a 1 at x 4 and a 5 at x 8.
    if (spell < 10) digit(k, 6, 6, spell, ink);
    else {
        digit(k, 4, 6, spell / 10, ink);
        digit(k, 8, 6, spell % 10, ink);
    }
    struct Seal {
        const Ramp* ramp;
        float base;
    };
    // The table is indexed by the spell number, which must stay within 0 to 15; the caller's range
    // of 16 items guarantees that. Entry 0 only holds the place, since the letter has returned by
    // now.
    const Seal seals[16] = {{&p.grey, 0.5f},  {&p.green, 0.55f}, {&p.sky, 0.5f},    {&p.red, 0.3f},   {&p.red, 0.6f},
                            {&p.gold, 0.6f},  {&p.grey, 0.4f},   {&p.skin, 0.55f},  {&p.red, 0.22f},  {&p.grey, 0.85f},
                            {&p.violet, 0.5f}, {&p.gold, 0.35f}, {&p.wood, 0.3f},   {&p.sky, 0.75f},  {&p.green, 0.35f},
                            {&p.gold, 0.8f}};
    const Seal s = seals[spell];
    // The ribbons are one ramp step darker than the seal: spell 3, base 0.3 on a ramp of 16, gives
    // int(4.8) - 1 = 3. A base under one step would make the index -1. They are drawn first so
    // that the seal covers their upper ends.
    k.line(12, 12, 11, 16, s.ramp->at(int(s.base * float(s.ramp->count)) - 1));
    k.line(13, 12, 14, 16, s.ramp->at(int(s.base * float(s.ramp->count)) - 1));
    k.ball(12.5f, 12.0f, 2.7f, 2.7f, *s.ramp, s.base, 0.45f);
}

void book(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{2.5f, 4.5f}, {12.5f, 1.5f}, {15.5f, 12.5f}, {5.5f, 16.0f}}, p.parchment, 0.9f, 0.7f);
    // The cover lies about one pixel up and to the left of the page block beneath it, so the pages
    // show only along the right and lower edges.
    k.shape({{1.5f, 3.5f}, {11.5f, 0.8f}, {14.5f, 11.5f}, {4.5f, 14.8f}}, p.red, 0.42f, 0.25f);
    k.line(2, 4, 5, 14, p.red.at(2));
    for (const Point c : {Point{11, 1}, Point{14, 11}, Point{4, 14}}) k.px(int(c.x), int(c.y), p.gold.at(14));
    k.ball(8.0f, 7.8f, 2.0f, 2.0f, p.gold, 0.65f);
}

void map(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{1.5f, 3.5f}, {15.5f, 2.5f}, {16.0f, 14.5f}, {1.0f, 15.5f}}, p.parchment, 0.8f, 0.6f);
    k.tint({{6.0f, 3.0f}, {11.0f, 3.0f}, {11.0f, 15.5f}, {6.0f, 15.5f}}, p.parchment, 0.5f);
    // The route climbs in steps, through (3, 12), (5, 10), (7, 10), (9, 8) and (11, 8), and stops
    // just short of the red cross centred on (13, 6).
    for (int i = 0; i < 5; ++i) k.px(3 + 2 * i, 12 - i - (i & 1), p.wood.at(3));
    for (int d = -1; d <= 1; ++d) {
        k.px(13 + d, 6 + d, p.red.at(6));
        k.px(13 + d, 6 - d, p.red.at(6));
    }
}

void mushroom(IconPen& k) {
    const ArtPalette& p = k.p;
    k.rod(8.5f, 15.0f, 8.5f, 9.0f, 2.0f, 1.6f, p.parchment, 0.7f);
    k.ball(8.5f, 8.0f, 7.5f, 5.5f, p.red, 0.38f, 0.45f);
    k.rect(0, 9, 17, 10, 0);
    // Emptying rows 9 and 10 across the whole icon cuts the stem too, so it is drawn a second
    // time.
    k.rod(8.5f, 15.0f, 8.5f, 9.5f, 2.0f, 1.6f, p.parchment, 0.7f);
    for (const Point d : {Point{5, 5}, Point{9, 4}, Point{12, 6}, Point{7, 7}, Point{3, 8}, Point{13, 8}}) k.px(int(d.x), int(d.y), p.grey.at(15));
}

void herbs(IconPen& k) {
    const ArtPalette& p = k.p;
    // All five stems fan out from (8, 15), and alternate tips are 1.5 lower so the bunch looks
    // uneven. Each leaf is painted over the end of its own stem, and the tie goes on last to lie
    // across them all.
    for (int s = 0; s < 5; ++s) {
        const float top = 2.0f + float(s % 2) * 1.5f, x = 4.0f + 2.2f * float(s);
        k.line(8, 15, int(x), int(top) + 2, p.green.at(3 + s % 2));
        k.ball(x + 0.5f, top + 1.5f, 1.6f, 2.2f, p.green, 0.55f + 0.05f * float(s % 3));
    }
    k.line(7, 11, 10, 11, p.wood.at(10));
    k.line(7, 12, 10, 12, p.wood.at(7));
}

void feather(IconPen& k) {
    const ArtPalette& p = k.p;
    k.rod(5.0f, 12.0f, 14.0f, 2.5f, 3.0f, 1.2f, p.grey, 0.72f, 0.35f);
    k.line(2, 16, 14, 3, p.grey.at(6));
    for (int i = 0; i < 4; ++i) k.px(8 + 2 * i, 10 - 2 * i, p.grey.at(8));
}

void horn(IconPen& k) {
    const ArtPalette& p = k.p;
    // The horn is eleven overlapping balls along an arc, from a tip of radius 0.7 near (2.7, 12.7)
    // to a mouth of radius 2.9 near (9.5, 6.6). The angle falls from 3.4 to 1.4 radians, and the
    // sine is subtracted because y grows downwards. Fewer steps would make the outline lumpy.
    for (int i = 0; i <= 10; ++i) {
        const float t = float(i) / 10, a = 3.4f - 2.0f * t;
        k.ball(8.5f + 6.0f * std::cos(a), 11.0f - 6.5f * std::sin(a) + 2.0f * t, 0.7f + 2.2f * t, 0.7f + 2.2f * t, p.parchment, 0.6f);
    }
    k.line(10, 6, 12, 9, p.gold.at(12));
    k.line(11, 5, 14, 8, p.gold.at(8));
}

void hourglass(IconPen& k) {
    const ArtPalette& p = k.p;
    // The outline pinches to 1.4 pixels at y 9. The sand above and below and the falling thread
    // are fitted to that neck, so they have to move with it.
    k.shape({{4.0f, 3.0f}, {13.0f, 3.0f}, {9.2f, 9.0f}, {13.0f, 15.0f}, {4.0f, 15.0f}, {7.8f, 9.0f}}, p.grey, 0.3f, 0.25f);
    k.shape({{6.5f, 6.5f}, {10.5f, 6.5f}, {8.8f, 9.0f}, {8.2f, 9.0f}}, p.gold, 0.7f, 0.7f);
    k.shape({{8.0f, 11.5f}, {9.0f, 11.5f}, {12.0f, 14.8f}, {5.0f, 14.8f}}, p.gold, 0.7f, 0.6f);
    k.line(8, 9, 8, 13, p.gold.at(12));
    k.rect(2, 1, 15, 2, p.wood.at(8));
    k.rect(2, 15, 15, 16, p.wood.at(6));
    k.line(3, 3, 3, 14, p.wood.at(5));
    k.line(14, 3, 14, 14, p.wood.at(5));
}

void crystalBall(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{4.0f, 12.5f}, {13.0f, 12.5f}, {15.0f, 16.5f}, {2.0f, 16.5f}}, p.gold, 0.6f, 0.35f);
    // The ball's underside reaches y 14 while the stand begins at 12.5, so painting the ball
    // second makes it rest in the stand.
    k.ball(8.5f, 7.5f, 6.5f, 6.5f, p.sky, 0.5f, 0.5f);
    k.ball(8.5f, 8.5f, 3.0f, 2.0f, p.violet, 0.5f, 0.3f);
    k.px(5, 4, p.grey.at(15));
    k.px(6, 4, p.grey.at(13));
    k.px(5, 5, p.grey.at(13));
}

void idol(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{4.0f, 14.5f}, {13.0f, 14.5f}, {14.0f, 16.5f}, {3.0f, 16.5f}}, p.gold, 0.5f, 0.3f);
    k.shape({{5.0f, 7.0f}, {12.0f, 7.0f}, {13.0f, 14.5f}, {4.0f, 14.5f}}, p.gold, 0.75f, 0.45f);
    k.ball(8.5f, 4.5f, 3.0f, 3.2f, p.gold, 0.65f, 0.5f);
    k.px(7, 4, p.red.at(10));
    k.px(10, 4, p.red.at(10));
    k.line(8, 9, 8, 13, p.gold.at(5));
    k.line(2, 9, 5, 8, p.gold.at(9));
    k.line(12, 8, 15, 9, p.gold.at(7));
}

void chalice(IconPen& k) {
    const ArtPalette& p = k.p;
    k.ball(8.5f, 3.5f, 6.0f, 6.5f, p.gold, 0.65f, 0.45f);
    // Clearing the top three rows cuts the ball off into an open bowl. This must come before the
    // wine, whose ellipse starts at y 1.5 and would lose its upper part.
    k.rect(0, 0, 17, 2, 0);
    k.ball(8.5f, 3.0f, 6.0f, 1.5f, p.red, 0.25f);
    k.rod(8.5f, 9.5f, 8.5f, 14.0f, 1.0f, 1.0f, p.gold, 0.55f);
    k.ball(8.5f, 15.5f, 4.5f, 1.4f, p.gold, 0.5f);
    k.ball(8.5f, 6.5f, 1.2f, 1.2f, p.sky, 0.55f);
}

void bell(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{6.0f, 3.0f}, {11.0f, 3.0f}, {12.5f, 11.0f}, {15.5f, 14.0f}, {1.5f, 14.0f}, {4.5f, 11.0f}}, p.gold, 0.8f, 0.45f);
    k.ball(8.5f, 3.5f, 2.5f, 1.5f, p.gold, 0.6f);
    k.ball(8.5f, 15.0f, 1.5f, 1.5f, p.grey, 0.45f);
    k.line(7, 1, 10, 1, p.wood.at(6));
    k.line(5, 6, 5, 10, p.gold.at(15));
}

void dice(IconPen& k) {
    const ArtPalette& p = k.p;
    k.shape({{1.5f, 6.5f}, {8.5f, 6.5f}, {8.5f, 13.5f}, {1.5f, 13.5f}}, p.parchment, 0.9f, 0.7f);
    k.shape({{9.5f, 3.5f}, {16.0f, 3.5f}, {16.0f, 10.0f}, {9.5f, 10.0f}}, p.parchment, 0.8f, 0.6f);
    // The first three pips run diagonally across the left die, and the other four sit in the
    // corners of the right one.
    for (const Point d : {Point{3, 8}, Point{5, 10}, Point{7, 12}, Point{11, 5}, Point{14, 5}, Point{11, 8}, Point{14, 8}}) k.px(int(d.x), int(d.y), GAME_CONTOUR);
}

void lockpick(IconPen& k) {
    const ArtPalette& p = k.p;
    k.ball(4.0f, 13.5f, 3.5f, 3.5f, p.grey, 0.5f);
    k.hole(4.0f, 13.5f, 1.8f, 1.8f);
    k.line(6, 11, 15, 2, p.grey.at(13));
    // The darker line one pixel below the bright one gives the pick its thickness.
    k.line(7, 11, 15, 3, p.grey.at(8));
    k.line(15, 2, 16, 4, p.grey.at(12));
    k.line(6, 12, 12, 8, p.grey.at(10));
    k.line(12, 8, 13, 10, p.grey.at(10));
}

void stone(IconPen& k, bool rune) {
    const ArtPalette& p = k.p;
    if (!rune) {
        k.ball(8.5f, 10.5f, 6.5f, 5.0f, p.grey, 0.42f, 0.5f);
        k.ball(6.5f, 9.5f, 2.5f, 1.5f, p.grey, 0.55f, 0.3f);
        k.px(10, 12, p.grey.at(3));
        k.px(11, 11, p.grey.at(3));
        return;
    }
    k.ball(8.5f, 9.0f, 6.5f, 7.5f, p.grey, 0.38f, 0.45f);
    k.line(6, 4, 6, 14, p.sky.at(13));
    k.line(6, 4, 11, 7, p.sky.at(13));
    k.line(6, 9, 11, 12, p.sky.at(13));
    k.px(7, 4, p.sky.at(15));
}

}  // namespace

// Returns false, with nothing painted, for a number that has no icon here. Keys and scrolls are
// picked by range before the switch, so a case label inside either range would never be reached.
bool paintTrinketIcon(int n, IconPen& k) {
    const ArtPalette& p = k.p;
    using namespace item_icon;
    if (n >= FIRST_KEY && n < FIRST_KEY + KEY_COUNT) {
        struct KeyLook {
            const Ramp* r;
            float base;
            bool doubleBit;
        };
        // The position in this table is also the bow number handed to key(), so reordering the
        // rows changes which metal goes with which bow. If KEY_COUNT grows, the rows not filled in
        // have a null ramp, which is dereferenced below, and bows past 7 need their own case in
        // key().
        const KeyLook looks[KEY_COUNT] = {{&p.grey, 0.42f, false}, {&p.gold, 0.5f, true},  {&p.grey, 0.75f, false},
                                          {&p.gold, 0.68f, true},  {&p.parchment, 0.6f, false}, {&p.red, 0.62f, true},
                                          {&p.sky, 0.62f, false},   {&p.grey, 0.25f, true}};
        const KeyLook& l = looks[n - FIRST_KEY];
        key(k, *l.r, l.base, n - FIRST_KEY, l.doubleBit);
        return true;
    }
    // The first of the 16 numbers is the letter and the rest are spells 1 to 15. The span has to
    // match the size of the seal table in scroll().
    if (n >= LETTER && n < LETTER + 16) {
        scroll(k, n - LETTER);
        return true;
    }
    switch (n) {
    case GOLD_RING: ring(k, p.gold, nullptr); break;
    case RUBY_RING: ring(k, p.grey, &p.red); break;
    case AMULET: amulet(k); break;
    case RUBY: gem(k, p.red, 0); break;
    case EMERALD: gem(k, p.green, 1); break;
    case SAPPHIRE: gem(k, p.sky, 2); break;
    case DIAMOND: gem(k, p.grey, 3); break;
    case TORCH: torch(k); break;
    case BONE: bone(k, 0); break;
    case SKULL: bone(k, 1); break;
    case PURSE: purse(k, false); break;
    case COINS: purse(k, true); break;
    case CANDLE: candle(k); break;
    case ROPE: rope(k); break;
    case LANTERN: lantern(k); break;
    case BOOK: book(k); break;
    case MAP: map(k); break;
    case MUSHROOM: mushroom(k); break;
    case HERBS: herbs(k); break;
    case FEATHER: feather(k); break;
    case HORN: horn(k); break;
    case HOURGLASS: hourglass(k); break;
    case CRYSTAL_BALL: crystalBall(k); break;
    case IDOL: idol(k); break;
    case CHALICE: chalice(k); break;
    case BELL: bell(k); break;
    case DICE: dice(k); break;
    case LOCKPICK: lockpick(k); break;
    case STONE: stone(k, false); break;
    case RUNE_STONE: stone(k, true); break;
    default: return false;
    }
    return true;
}
