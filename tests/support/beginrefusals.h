/*
 * Returns, as a set of exact English texts, the refusals the Begin step of the setup window may
 * show. These cover missing entries, entries that are not numbers, numbers outside 16 bits,
 * reversed ranges, and a division maximum under 10. Tests can look up a shown message here to tell
 * a refusal from any other box.
 */
#pragma once

#include <set>
#include <string>

// Every message Begin may refuse with: the setup window's own, and the program's for a
// number that does not fit in 16 bits.
inline const std::set<std::string>& beginRefusals()
{
    // The function-local static is built once, on the first call, and every later call returns a
    // reference to that same set.
    static const std::set<std::string> messages{
        "Please Enter Name",
        "Please Choose Addition, Subtraction, Multiplication, or Division",
        "Please Enter the Number of Problems",
        "Please enter the LOWEST VALUE of the TOP NUMBER.",
        "Please enter the HIGHEST VALUE of the TOP NUMBER.",
        "Please enter the LOWEST VALUE of the BOTTOM NUMBER.",
        "Please enter the HIGHEST VALUE of the BOTTOM NUMBER.",
        "The number of problems must be a number.",
        "The LOWEST VALUE of the TOP NUMBER must be a number.",
        "The HIGHEST VALUE of the TOP NUMBER must be a number.",
        "The LOWEST VALUE of the BOTTOM NUMBER must be a number.",
        "The HIGHEST VALUE of the BOTTOM NUMBER must be a number.",
        "The number of problems must be between -32767 and 32767.",
        "The LOWEST VALUE of the TOP NUMBER must be between -32768 and 32767.",
        "The HIGHEST VALUE of the TOP NUMBER must be between -32768 and 32767.",
        "The LOWEST VALUE of the BOTTOM NUMBER must be between -32768 and 32767.",
        "The HIGHEST VALUE of the BOTTOM NUMBER must be between -32768 and 32767.",
        "Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP "
        "NUMBER.",
        "Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the "
        "BOTTOM NUMBER.",
        "Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the "
        "HIGHEST VALUE of the TOP NUMBER.",
        "Highest Value must be 10 or higher",
    };
    // Callers get a const reference, so they can look texts up but cannot change the set.
    return messages;
}
