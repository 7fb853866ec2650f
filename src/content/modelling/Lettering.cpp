/*
 * Turns a line of text into a single figure. StrokesOf looks up the strokes of a character, Trace
 * reads them into courses of points, and Lettering thickens the courses, sets the letters side by
 * side and joins them. Widths and positions stay in glyph grid units until the last step scales
 * and centres the whole line.
 */
#include <algorithm>
#include <cctype>
#include <map>

#include "content/modelling/Figure.h"

namespace Content {
namespace {

constexpr float GlyphHeight = 8;
constexpr float LetterGap = 1;
constexpr float SpaceWidth = 3;

/// Strokes are parted by spaces. Each pair of digits is a point (x, y) on a grid 8 high with y down; a pair that
/// follows
/// '~' is the control point of a curve to the next one.
std::string_view StrokesOf(char letter) {
    static const std::map<char, std::string_view> glyphs{
        {'A', "083068 1656"},
        {'B', "0434~5456~58380800 0030~5052~5434"},
        {'C', "51~4030~0004~0838~4857"},
        {'D', "080020~5054~582808"},
        {'E', "40000848 0434"},
        {'F', "400008 0434"},
        {'G', "51~4030~0004~0838~585434"},
        {'H', "0008 5058 0454"},
        {'I', "0008"},
        {'J', "4046~4828~0806"},
        {'K', "0008 5005 2358"},
        {'L', "000848"},
        {'M', "0800356068"},
        {'N', "08005850"},
        {'O', "30~0004~0838~6864~6030"},
        {'P', "080030~5052~553505"},
        {'Q', "30~0004~0838~6864~6030 4668"},
        {'R', "080030~5052~543404 3458"},
        {'S', "51~4020~0002~0424~5456~5838~1807"},
        {'T', "0060 3038"},
        {'U', "0005~0838~686560"},
        {'V', "003860"},
        {'W', "0028426880"},
        {'X', "0058 5008"},
        {'Y', "003460 3438"},
        {'Z', "00500858"},
        {'0', "20~0004~0828~4844~4020"},
        {'1', "022028"},
        {'2', "02~0020~4042~44240848"},
        {'3', "004023~4446~4828~0807"},
        {'4', "48400656"},
        {'5', "400003~4346~4828~0807"},
        {'6', "30~0105~0828~4846~4323~0305"},
        {'7', "004018"},
        {'8', "24~0402~0020~4042~4424~0406~0828~4846~4424"},
        {'9', "18~4743~4020~0002~0525~4543"},
        {'+', "0444 2226"},
        {'-', "0535"},
        {'.', "08"},
        {'!', "0005 08"},
        {'?', "02~0020~4042~432425 28"},
        {'$', "42~4121~0103~0424~4445~4727~0706 2028"},
        {'&', "5812~0020~4032~0406~0828~4854"},
        {'\'', "0002"},
        {'/', "0830"},
    };
    // Small letters share the capitals' strokes. The cast is needed because toupper is undefined
    // for negative characters.
    const auto glyph = glyphs.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return glyph != glyphs.end() ? glyph->second : "";
}

// Reads "000848" as one course through (0, 0), (0, 8) and (4, 8). Nothing checks the lengths, so
// the table must hold whole pairs, and after '~' two of them. A lone pair becomes a course of one
// point, which is drawn as a dot.
std::vector<Outline> Trace(std::string_view strokes) {
    constexpr int CurveSteps = 5;
    const auto takePoint = [&] {
        const Vec2 point(strokes[0] - '0', strokes[1] - '0');
        strokes.remove_prefix(2);
        return point;
    };
    const auto take = [&](char mark) {
        const bool found = strokes.starts_with(mark);
        strokes.remove_prefix(found);
        return found;
    };
    std::vector<Outline> courses;
    while (!strokes.empty()) {
        Pen pen(takePoint(), CurveSteps);
        // Taking the space here both ends the stroke and steps over the separator.
        while (!strokes.empty() && !take(' ')) {
            if (take('~')) {
                // The control point is read in a statement of its own because C++ does not fix the
                // order in which arguments are evaluated.
                const Vec2 control = takePoint();
                pen.CurveTo(control, takePoint());
            } else {
                pen.LineTo(takePoint());
            }
        }
        courses.push_back(pen);
    }
    return courses;
}

}

Figure Figures::Lettering(std::string_view text, Vec2 centre, float height, float weight) {
    // Strokes stick out of the grid by half their width at top and bottom, so the full height is 8
    // + stroke. Solving stroke / (8 + stroke) = weight gives this: 0.17 makes 1.64 of 9.64. The
    // weight must stay below 1.
    const float stroke = GlyphHeight * weight / (1 - weight);
    std::optional<Figure> line;
    float cursor = 0;
    for (char letter : text) {
        // All strokes of a letter are placed from the same start, while the cursor moves on to the
        // furthest right edge so far plus the gap.
        const float start = cursor;
        const std::vector<Outline> courses = Trace(StrokesOf(letter));
        // Spaces and characters without a glyph both leave a blank.
        if (courses.empty()) cursor += SpaceWidth;
        for (const Outline& course : courses) {
            const Figure mark = Line(Outlines::Moved(course, {start + stroke / 2, 0}), stroke);
            cursor = std::max(cursor, mark.Max().x + LetterGap);
            line = line ? *line | mark : mark;
        }
    }
    // With a negative radius the distance is positive everywhere, so text without strokes gives a
    // figure that paints nothing.
    if (!line) return Circle(centre, -height);
    // The gap after the last letter is left out, or the text would sit off centre.
    const Vec2 middle{(cursor - LetterGap) / 2, GlyphHeight / 2};
    return line->Scaled(height / (GlyphHeight + stroke), middle).Moved(centre - middle);
}

}
