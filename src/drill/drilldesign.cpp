#include "drill/drilldesign.h"

namespace {

constexpr TwipsBox plainSign{1920, 1320, 615, 615};
constexpr std::array<FocusStop, 4> enterSecond{FocusStop::Answer, FocusStop::Enter,
                                               FocusStop::Again, FocusStop::Menu};

constexpr std::array<DrillDesign, 4> designs{{
    {Operation::Addition,
     "frmAddition",
     "Addition",
     "+",
     plainSign,
     "plus",
     " + ",
     "&Results Report",
     "Subject: Addition",
     1335,
     9.75,
     720,
     {240, 3000, 3855, 1335},
     {240, 4560, 4455, 1335},
     enterSecond},
    {Operation::Subtraction,
     "frmSubtraction",
     "Subtraction",
     "-",
     plainSign,
     "minus",
     " - ",
     "&Report",
     "Subject: Subtraction",
     1335,
     8.25,
     720,
     {360, 3000, 3735, 1335},
     {120, 4560, 4455, 1335},
     enterSecond},
    {Operation::Multiplication,
     "frmMultiply",
     "Multiplication",
     "x",
     plainSign,
     "times",
     " X ",
     "&Results Report",
     "Subject: Multiplication",
     1215,
     8.25,
     720,
     {360, 3000, 3735, 1215},
     {240, 4440, 4335, 1455},
     {FocusStop::Answer, FocusStop::Again, FocusStop::Menu, FocusStop::Enter}},
    {Operation::Division,
     "frmDivision",
     "Division",
     "-",
     {2280, 1320, 255, 375},
     "divided by",
     " / ",
     "&Results Report",
     "Subject: Division",
     1215,
     8.25,
     840,
     {120, 3000, 3975, 1215},
     {120, 4440, 4575, 1455},
     enterSecond},
}};

} // namespace

const DrillDesign& drillDesign(Operation operation)
{
    return designs[static_cast<std::size_t>(operation)];
}
