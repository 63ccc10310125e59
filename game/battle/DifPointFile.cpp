#include "battle/DifPointFile.h"

#include <cstdlib>  // Required for: atoi()

#include "ui/StringUtil.h"

namespace DifPointFile {

std::vector<DifPointData> parse(const std::string& text, int pictureHeight) {
    std::vector<DifPointData> points;
    for (const std::string& line : StringUtil::split(text, "\n")) {
        std::vector<std::string> fields = StringUtil::split(line, ",");
        if (fields.size() != 4) continue;
        // atoi stops at the first non-digit, so a '\r' before the line feed does no harm.
        DifPointData p;
        p.x = std::atoi(fields[0].c_str());
        p.y = pictureHeight - std::atoi(fields[1].c_str());
        p.halfWidth = std::atoi(fields[2].c_str()) / 2;
        p.halfHeight = std::atoi(fields[3].c_str()) / 2;
        points.push_back(p);
    }
    return points;
}

}  // namespace DifPointFile
