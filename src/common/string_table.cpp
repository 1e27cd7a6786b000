/*
 * Maps message numbers 2 to 10 to the fixed range texts of the field checks, and composes the rate
 * message for id 2000 from its bounds.
 */
#include "common/string_table.h"

#include "common/text_format.h"

namespace velmora {

std::string stringTableMessage(int id) {
    switch (id) {
    case 2:
        return "This amount must be greater than 0.00 and less than 99999999.00.";
    case 3:
        return "This age must be between 1 and 120.0.";
    case 4:
        return "This rate must be between 0.0% and 1000.0%.";
    case 5:
        return "The number of years must be between 1 and 100.";
    case 6:
        return "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.";
    case 7:
        return "This age must be between 1.0 and 120.0.";
    case 8:
        return "The Applied Rate must be between -20.0% and 20.0%";
    case 9:
        return "The birth month value must between 1 and 12";
    case 10:
        return "The birth day value must be between 1 and 31";
    default:
        return {};
    }
}

// The format is the program's own, "%f.2" included: users have seen this text for years.
std::string composedRateMessage(double min, double max) {
    // %f prints six decimals and ".2" follows literally, so min 0 shows as "0.000000.2".
    return strprintf("This rate must be greater than %f.2 and less than %f.2", min, max);
}

} // namespace velmora
