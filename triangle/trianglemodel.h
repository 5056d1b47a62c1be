// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/point.h"

#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class RandomSource;

// The task code: at most two 8-bit characters. An empty code reads as two zero characters,
// which match no letter.
struct STR2
{
    std::array<char, 2> chars {};

    constexpr STR2() = default;
    constexpr STR2(const char *text)
    {
        if (text && text[0]) {
            chars[0] = text[0];
            chars[1] = text[1];
        }
    }
    constexpr char operator[](int i) const { return chars[i]; }
    QString toString() const
    {
        return QString::fromLatin1(chars.data(), chars[0] ? (chars[1] ? 2 : 1) : 0);
    }
    friend constexpr bool operator==(const STR2 &, const STR2 &) = default;
};

// The nine task codes in the order of their draw.
inline constexpr std::array<const char *, 9> taskCodes
    = { "ab", "ac", "au", "av", "bc", "bu", "bv", "cu", "cv" };

// The pixel point of a model point. area is the drawing area in client pixels.
PixelPoint trafo(const QRect &area, ModelPoint p);
// Pixel distance of two model points.
double laenge(const QRect &area, ModelPoint u, ModelPoint v);
// Pixel distance of model point u and pixel point v.
double laenge1(const QRect &area, ModelPoint u, PixelPoint v);
// Plain distance of two points in the same coordinates.
template <typename Space> double laenge2(BasicPoint<Space> u, BasicPoint<Space> v);

// Draws a task code, each with the chance 1/9.
STR2 auswahl(RandomSource &random);

// The two topics of the triangle window.
enum class TriangleMode { RightAngled, SineLaw };

// Where a task is drawn: the drawing area in client pixels, and the box of the letter "B" in the
// picture's font, which has to fit into the area beside its vertex.
struct DrawingFrame
{
    QRect area;
    QSize letterSize;
};

// The fields that make up a task. B is a pixel point: the right-angled mode works it out in
// pixels, the sine-law mode maps the model point it draws.
struct TriangleTask
{
    ModelPoint A;
    PixelPoint B;
    ModelPoint C;
    double ALPHA = 0; // degrees
    double BETA = 0;
    double GAMMA = 0; // only a sine-law task sets it; a right-angled one keeps the old value
    double LA = 0; // exercise centimetres
    double LB = 0;
    double LC = 0;
    // The mode that built the task, none before the first "Neu": the angle at C depends on it.
    std::optional<TriangleMode> kind;
};

// One attempt of the construction, before rounding.
struct Attempt
{
    ModelPoint A;
    PixelPoint B;
    ModelPoint C;
    ModelPoint modelB; // the sine-law mode draws B here and works out its angles from it
    double LA = 0;
    double LB = 0;
    double LC = 0;
};

// Takes the draws of one attempt, in their fixed order, and works out its sides.
Attempt drawAttempt(TriangleMode mode, const QRect &area, RandomSource &random);

// The size conditions: b shorter than c, b > 6 cm, a < 11 cm.
bool sizeAccepted(const Attempt &attempt);
// A sine-law draw whose three points lie on one line.
bool isFlat(const Attempt &attempt);
// Whether the vertex B, or the letter beside it, leaves the picture.
bool cutsOffB(PixelPoint B, const DrawingFrame &frame);

enum class Acceptance {
    SizeOnly, // the size conditions only: lets flat and cut-off triangles through
    Strict, // also rejects flat sine-law triangles and a cut-off vertex B
};

bool accepted(const Attempt &attempt, TriangleMode mode, const DrawingFrame &frame,
              Acceptance acceptance = Acceptance::Strict);

using MessageFunction = std::function<void(const QString &)>;

// The construction of "Neu" after the task code: draws attempts until one is accepted,
// rounds the sides to hundredths and works out the angles of the mode. A cosine that
// rounding pushed beyond +-1 is reported as "Fehler" through message. Keeps GAMMA in the
// right-angled mode and notes the mode in the task's kind. Returns the number of attempts.
int constructTriangle(TriangleTask &task, TriangleMode mode, const DrawingFrame &frame,
                      RandomSource &random, const MessageFunction &message,
                      Acceptance acceptance = Acceptance::Strict);

// The cosine of the angle between two vectors in model units, rounded to a double.
double cosineBetween(ModelPoint u, ModelPoint v);
// The angle of a cosine in degrees (not rounded). A cosine beyond +-1 is reported as "Fehler"
// and returned as it is.
double angleFromCosine(double cosine, const MessageFunction &message);
double angleBetween(ModelPoint u, ModelPoint v, const MessageFunction &message);

// The six rows of the answer panel.
enum class Row { A, B, C, Alpha, Beta, Gamma };
inline constexpr int rowCount = 6;

// What a task gives, row by row, and the row labels it shows.
struct TaskRows
{
    std::array<bool, rowCount> given {}; // answer field hidden, value in the row label
    std::array<QString, rowCount> labels;
    bool gammaRowShown = false; // the right-angled mode hides the whole γ row
};

QString rowName(Row row); // "a = ", ..., "γ = "
QString rowLetter(Row row); // "a", ..., "γ"
bool isSide(Row row); // a, b and c; the other rows are angles

// The given rows by their labels ("a = 3,89 cm") and the asked rows by their letters ("c",
// "α"), in row order; the γ row only where it is shown.
struct GivenAndAsked
{
    QStringList given;
    QStringList asked;
};
GivenAndAsked givenAndAsked(const TaskRows &rows);

// What "Hilfe" marks in red: the given sides and angles, by W and the mode; γ where a sine-law
// task gives it; the right angle at C of a right-angled task still shown in the sine-law mode.
struct MarkedParts
{
    std::array<bool, rowCount> rows {}; // the side or angle of each row, as TaskRows::given
    bool rightAngle = false;

    bool marks(Row row) const { return rows.at(static_cast<int>(row)); }
};
MarkedParts markedParts(const STR2 &w, TriangleMode mode, std::optional<TriangleMode> kind,
                        bool gammaGiven);
TaskRows taskRows(const STR2 &w, TriangleMode mode, const TriangleTask &task,
                  const QLocale &locale);

// "3,89 cm" or "27,17 °": the value text without the row's name.
QString valueText(Row row, const TriangleTask &task, const QLocale &locale);
double rowValue(Row row, const TriangleTask &task);

// "Prüfen": the sides and angles of the task lose their second decimal (GAMMA is kept).
void roundForCheck(TriangleTask &task);
