// SPDX-License-Identifier: MIT
#include "PhotoLevel.h"

#include "LevelCheck.h"
#include "PhotoEdits.h"

#include <fcntl.h>     // Required for: open(), O_NOFOLLOW, O_NONBLOCK
#include <sys/stat.h>  // Required for: fstat()
#include <unistd.h>    // Required for: read(), write(), fsync()

#include <opencv2/imgcodecs.hpp>  // Required for: imdecode(), imencode()
#include <opencv2/imgproc.hpp>    // Required for: resize(), cvtColor()

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace photolevel {

namespace fs = std::filesystem;

namespace {

constexpr int kDifferences = check::LevelLimits::kDifferences;
constexpr int kPadding = 6;           // around the changed pixels, so the ring sits outside them
constexpr int kClearance = 8;         // between two differences of one copy
constexpr int kMostDifference = 200;  // a difference larger than this is no longer a spot to find
constexpr int kTriesPerCopy = 400;
constexpr int kSeeds = 3;          // a level that fails its final check is drawn again
constexpr double kFlatDetail = 6;  // mean gradient below this: nothing in a part to change
constexpr int kCells = 4;          // the picture judged as kCells x kCells parts
constexpr int kDetailedCells = 6;  // ten differences need room in this many of them
constexpr int kJpegQuality = 85;   // as the packaged levels
// The checker passes a difference whose clearly changed share is kMinChangedShare; a made
// one must show twice that, so it is plain to see and JPEG cannot bring it under.
constexpr double kPlainShare = 2 * check::LevelLimits::kMinChangedShare;

struct Fault {
    std::string text;
};

// The photo's bytes: a regular file (never a FIFO or device, opened without waiting on
// one) of at most kMostBytes.
std::vector<uchar> readPhoto(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw Fault{"cannot open '" + path + "': " + std::strerror(errno)};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Fault{"'" + path + "' is not a regular file"};
    }
    if (static_cast<uint64_t>(st.st_size) > kMostBytes) {
        ::close(fd);
        throw Fault{"'" + path + "' is larger than " + std::to_string(kMostBytes >> 20) + " MiB"};
    }
    std::vector<uchar> bytes(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // Never past the size fstat gave: a file that grows meanwhile is read no further.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

// True when a JPEG's picture data runs to its end-of-image marker. One cut short (a partial
// download) still decodes, with its missing rows grey, so it is refused before. The walk
// skips each segment by its length and the coded data of each scan up to the next marker
// (0xFF then a byte other than a stuffed 0 or a restart), never reading past the bytes.
bool jpegComplete(const std::vector<uchar>& b) {
    size_t i = 2;  // after the start-of-image marker
    while (i + 1 < b.size()) {
        if (b[i] != 0xFF) return false;
        const uchar marker = b[i + 1];
        if (marker == 0xFF) {  // fill before a marker
            ++i;
            continue;
        }
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= b.size()) return false;
        const size_t length = size_t(b[i + 2]) << 8 | b[i + 3];
        if (length < 2) return false;
        i += 2 + length;
        if (marker != 0xDA) continue;
        while (i + 1 < b.size() && !(b[i] == 0xFF && b[i + 1] != 0x00 && (b[i + 1] < 0xD0 || b[i + 1] > 0xD7))) ++i;
    }
    return false;
}

// The size a JPEG or PNG header gives, read by our own bounded walk before any decoder sees
// the bytes (the system stb header's JPEG reader writes past a table on some damaged
// Huffman tables). A JPEG's size is in its first start-of-frame segment, before any scan;
// a PNG's in the IHDR chunk that must come first.
bool headerSize(const std::vector<uchar>& b, int& w, int& h) {
    static const uchar kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto be16 = [&b](size_t at) { return int(b[at]) << 8 | int(b[at + 1]); };
    if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin()) && std::memcmp(&b[12], "IHDR", 4) == 0) {
        const uint32_t pw = uint32_t(be16(16)) << 16 | uint32_t(be16(18));
        const uint32_t ph = uint32_t(be16(20)) << 16 | uint32_t(be16(22));
        if (pw == 0 || ph == 0 || pw > INT32_MAX || ph > INT32_MAX) return false;
        w = int(pw);
        h = int(ph);
        return true;
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    for (size_t i = 2; i + 3 < b.size();) {
        if (b[i] != 0xFF) return false;
        const uchar marker = b[i + 1];
        if (marker == 0xFF) {  // fill before a marker
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // the end, or a scan, before any frame
        const size_t length = size_t(be16(i + 2));
        if (length < 2) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8 || i + 9 > b.size()) return false;
            h = be16(i + 5);
            w = be16(i + 7);
            return w > 0 && h > 0;
        }
        i += 2 + length;
    }
    return false;
}

// The photo as BGR, after its header has shown a JPEG or PNG of a size worth decoding.
cv::Mat decodePhoto(const std::vector<uchar>& bytes, const std::string& path) {
    int w = 0, h = 0;
    const std::string tooLarge = "'" + path + "' is larger than a level can be made from (at most 50 megapixels)";
    if (!headerSize(bytes, w, h)) throw Fault{"'" + path + "' is not a JPEG or PNG picture"};
    if (w > kMostSide || h > kMostSide || static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > kMostPixels)
        throw Fault{tooLarge + " (it is " + std::to_string(w) + "x" + std::to_string(h) + ")"};
    if (w < kMinPhotoWidth || h < kMinPhotoHeight)
        throw Fault{"'" + path + "' is " + std::to_string(w) + "x" + std::to_string(h) +
                    ", too small for a level (at least " + std::to_string(kMinPhotoWidth) + "x" +
                    std::to_string(kMinPhotoHeight) + ")"};
    const bool jpeg = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    if (jpeg && !jpegComplete(bytes))
        throw Fault{"'" + path + "' is cut short or damaged (its picture data does not end)"};
    cv::Mat photo;
    try {
        photo = cv::imdecode(bytes, cv::IMREAD_COLOR);
    } catch (const cv::Exception&) {
        photo.release();
    }
    // Turned by its EXIF orientation, a photo may swap its sides; any other size is not the
    // picture its header announced.
    const bool asAnnounced = (photo.cols == w && photo.rows == h) || (photo.cols == h && photo.rows == w);
    if (photo.empty() || !asAnnounced) throw Fault{"'" + path + "' does not decode (a damaged picture?)"};
    return photo;
}

// The middle of the photo at the level's shape, scaled to the level's size.
cv::Mat fitToLevel(const cv::Mat& photo, int width, int height) {
    const double want = double(width) / height, have = double(photo.cols) / photo.rows;
    cv::Rect crop(0, 0, photo.cols, photo.rows);
    if (have > want) {
        crop.width = std::max(1, static_cast<int>(photo.rows * want));
        crop.x = (photo.cols - crop.width) / 2;
    } else {
        crop.height = std::max(1, static_cast<int>(photo.cols / want));
        crop.y = (photo.rows - crop.height) / 2;
    }
    cv::Mat out;
    cv::resize(photo(crop), out, cv::Size(width, height), 0, 0, cv::INTER_AREA);
    return out;
}

check::Picture asPicture(const cv::Mat& bgr) {
    check::Picture p;
    p.width = bgr.cols;
    p.height = bgr.rows;
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    p.rgb.assign(rgb.data, rgb.data + rgb.total() * 3);
    return p;
}

check::PointRect pointRect(const cv::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2, r.width, r.height, 0}; }

// A difference's rectangle inside the picture, with even sides: a point file holds the
// centre, and an odd side would put half a pixel outside the rectangle, or outside the
// picture at its edge.
cv::Rect placeRect(cv::Rect r, const cv::Size& picture) {
    r.width += r.width % 2;
    r.height += r.height % 2;
    r.width = std::min(r.width, picture.width - picture.width % 2);
    r.height = std::min(r.height, picture.height - picture.height % 2);
    r.x = std::clamp(r.x, 0, picture.width - r.width);
    r.y = std::clamp(r.y, 0, picture.height - r.height);
    return r;
}

// The rectangle around the changed pixels, padded and widened to the made size (it may
// reach past the pictures: placeRect puts it inside). Empty when nothing changed.
cv::Rect differenceRect(const cv::Mat& before, const cv::Mat& after) {
    cv::Mat delta, strongest, changed;
    cv::absdiff(before, after, delta);
    cv::cvtColor(delta, strongest, cv::COLOR_BGR2GRAY);  // a blend of the channels is enough to find the place
    cv::threshold(strongest, changed, 3, 255, cv::THRESH_BINARY);
    std::vector<cv::Point> points;
    cv::findNonZero(changed, points);
    if (points.empty()) return cv::Rect();
    cv::Rect r = cv::boundingRect(points);
    r -= cv::Point(kPadding, kPadding);
    r += cv::Size(2 * kPadding, 2 * kPadding);
    const int side = check::LevelLimits::kMadeSide;
    if (r.width < side) r = cv::Rect(r.x - (side - r.width) / 2, r.y, side, r.height);
    if (r.height < side) r = cv::Rect(r.x, r.y - (side - r.height) / 2, r.width, side);
    return r;
}

bool apart(const cv::Rect& a, const cv::Rect& b, int gap) {
    const cv::Rect grown(a.x - gap, a.y - gap, a.width + 2 * gap, a.height + 2 * gap);
    return (grown & b).empty();
}

// A photo is flat when too few of its parts hold anything to change: a clear sky, a wall,
// a picture that is mostly one colour.
bool enoughDetail(const cv::Mat& detail) {
    int detailed = 0;
    for (int cy = 0; cy < kCells; ++cy)
        for (int cx = 0; cx < kCells; ++cx) {
            const cv::Rect cell(cx * detail.cols / kCells, cy * detail.rows / kCells, detail.cols / kCells,
                                detail.rows / kCells);
            detailed += cv::mean(detail(cell))[0] >= kFlatDetail;
        }
    return detailed >= kDetailedCells;
}

// Picks a place where the photo has something to see: the most detailed of a few draws.
cv::Point pickPlace(const cv::Mat& detail, int side, std::mt19937& rng) {
    const int half = side / 2 + 4;
    cv::Point best(detail.cols / 2, detail.rows / 2);
    float bestDetail = -1;
    for (int i = 0; i < 12; ++i) {
        cv::Point p(std::uniform_int_distribution<int>(half, detail.cols - half - 1)(rng),
                    std::uniform_int_distribution<int>(half, detail.rows - half - 1)(rng));
        if (detail.at<float>(p) > bestDetail) {
            bestDetail = detail.at<float>(p);
            best = p;
        }
    }
    return best;
}

// One altered copy: edits kept one at a time, least used kind first, each judged by the
// checker's rules for a difference against the base and kept clear of `avoid` (the other
// copy's places, so a replay shows new ones).
bool makeCopy(const cv::Mat& base, const cv::Mat& detail, const std::vector<cv::Rect>& avoid, std::mt19937& rng,
              cv::Mat& copy, std::vector<cv::Rect>& rects) {
    copy = base.clone();
    rects.clear();
    int used[kEditKinds] = {};
    int sharedKept = 0;
    for (int t = 0; t < kTriesPerCopy && static_cast<int>(rects.size()) < kDifferences; ++t) {
        int kind = 0;
        for (int k = 1; k < kEditKinds; ++k)
            if (used[k] < used[kind]) kind = k;
        if (t % 3 == 2) kind = std::uniform_int_distribution<int>(0, kEditKinds - 1)(rng);  // a stuck kind gives way
        const int side = std::uniform_int_distribution<int>(70, 140)(rng);
        const cv::Point at = pickPlace(detail, side, rng);
        cv::Mat edited = applyEdit(static_cast<EditKind>(kind), copy, at, side, rng);
        // Every edit stays within `side` of its place: only that much is compared.
        const cv::Rect window = cv::Rect(at.x - side - 8, at.y - side - 8, 2 * side + 16, 2 * side + 16) &
                                cv::Rect(0, 0, copy.cols, copy.rows);
        cv::Rect r = differenceRect(copy(window), edited(window));
        if (!r.empty()) r = placeRect(r + window.tl(), copy.size());
        if (r.empty() || r.width > kMostDifference || r.height > kMostDifference) continue;
        bool clear = true;
        for (const cv::Rect& o : rects) clear = clear && apart(r, o, kClearance);
        // A copy that finds no new places late in its tries may repeat a few of the other's.
        bool shared = false;
        for (const cv::Rect& o : avoid) shared = shared || !apart(r, o, 0);
        if (!clear || (shared && (t < kTriesPerCopy / 2 || sharedKept >= check::LevelLimits::kMaxSharedPlaces)))
            continue;
        // Nothing outside the rectangle may change: what an edit spilled is put back.
        cv::Mat kept = copy.clone();
        edited(r).copyTo(kept(r));
        check::Report report;
        check::LevelStats stats;
        // The checker's rule on the rectangle alone: both pictures cut to it.
        const check::PointRect local = {r.width / 2, r.height / 2, r.width, r.height, 0};
        check::checkInside("edit", asPicture(base(r)), asPicture(kept(r)), {local}, report, stats);
        if (!report.ok() || stats.weakestChange < kPlainShare) continue;
        copy = kept;
        rects.push_back(r);
        sharedKept += shared;
        ++used[kind];
    }
    return static_cast<int>(rects.size()) == kDifferences;
}

void writeWhole(const fs::path& path, const std::vector<uchar>& bytes) {
    // O_EXCL: the hidden folder is ours alone; a file already there means another maker.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throw Fault{"cannot write '" + path.string() + "': " + std::strerror(errno)};
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool whole = done == bytes.size() && ::fsync(fd) == 0;
    const int err = errno;
    if (::close(fd) != 0 || !whole)
        throw Fault{"cannot write '" + path.string() + "': " + std::strerror(whole ? errno : err)};
}

std::vector<uchar> encode(const cv::Mat& picture, const char* ending) {
    std::vector<uchar> bytes;
    std::vector<int> params;
    if (std::string(ending) == ".jpg") params = {cv::IMWRITE_JPEG_QUALITY, kJpegQuality};
    if (!cv::imencode(ending, picture, bytes, params)) throw Fault{"cannot encode a level picture"};
    return bytes;
}

std::vector<uchar> pointText(const std::vector<cv::Rect>& rects) {
    std::string text;
    for (const cv::Rect& r : rects) {
        const check::PointRect p = pointRect(r);
        text += std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.w) + "," +
                std::to_string(p.h) + "\n";
    }
    return std::vector<uchar>(text.begin(), text.end());
}

// The next free name: one past the highest number already in the set's folder.
std::string nextName(const fs::path& set) {
    int highest = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(set, ec)) {
        const std::string n = e.path().filename().string();
        int number = 0;
        char tail = 0;
        if (std::sscanf(n.c_str(), "photo_%d%c", &number, &tail) == 1) highest = std::max(highest, number);
    }
    char name[32];
    std::snprintf(name, sizeof name, "photo_%04d", highest + 1);
    return name;
}

void syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the level into `hidden` and checks it from its files as the content checker does.
bool writeLevel(const fs::path& hidden, const std::string& name, const cv::Mat& base, const cv::Mat copies[2],
                const std::vector<cv::Rect> rects[2], std::string& problems) {
    fs::create_directory(hidden);
    const fs::path stem = hidden / name;
    writeWhole(stem.string() + "_00.jpg", encode(base, ".jpg"));
    for (int v = 0; v < 2; ++v) {
        writeWhole(stem.string() + "_0" + std::to_string(v + 1) + ".jpg", encode(copies[v], ".jpg"));
        writeWhole(stem.string() + "_" + std::to_string(v + 1) + ".txt", pointText(rects[v]));
    }
    writeWhole(stem.string() + "_set.png", encode(fitToLevel(base, kCardWidth, kCardHeight), ".png"));
    check::Report report;
    check::LevelStats stats;
    check::checkLevelFiles(hidden.string(), "", name, report, stats);
    problems.clear();
    for (const std::string& p : report.problems()) problems += "\n  " + p;
    return report.ok();
}

uint32_t seedOf(const std::vector<uchar>& bytes) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (uchar b : bytes) h = (h ^ b) * 16777619u;
    return h;
}

}  // namespace

std::string photoFault(const std::vector<unsigned char>& bytes, const std::string& name) {
    try {
        decodePhoto(bytes, name);
        return "";
    } catch (const Fault& fault) {
        return fault.text;
    }
}

MakeResult makeLevel(const std::string& photoPath, const std::string& dataDir) {
    MakeResult result;
    fs::path hidden;
    std::vector<fs::path> madeFolders;
    try {
        const std::vector<uchar> bytes = readPhoto(photoPath);
        const cv::Mat base = fitToLevel(decodePhoto(bytes, photoPath), kLevelWidth, kLevelHeight);
        const cv::Mat detail = detailMap(base);
        if (!enoughDetail(detail))
            throw Fault{"'" + photoPath + "' is too flat: it has too little in it to hide five differences"};

        const fs::path set = fs::path(dataDir) / kSetFolder;
        std::error_code ec;
        // What this run makes and leaves empty on a failure goes again.
        if (!fs::exists(dataDir, ec)) madeFolders.push_back(dataDir);
        if (!fs::exists(set, ec)) madeFolders.push_back(set);
        std::string problems;
        const uint32_t seed = seedOf(bytes);
        for (int s = 0; s < kSeeds && !result.ok; ++s) {
            std::mt19937 rng(seed + 7919u * static_cast<uint32_t>(s));
            cv::Mat copies[2];
            std::vector<cv::Rect> rects[2];
            if (!makeCopy(base, detail, {}, rng, copies[0], rects[0]) ||
                !makeCopy(base, detail, rects[0], rng, copies[1], rects[1]))
                continue;
            // Only now that there is a level to write does the data directory get its folder.
            fs::create_directories(set, ec);
            if (ec) throw Fault{"cannot make '" + set.string() + "': " + ec.message()};
            const std::string name = nextName(set);
            hidden = set / ("." + name + ".tmp" + std::to_string(::getpid()));
            fs::remove_all(hidden, ec);
            if (!writeLevel(hidden, name, base, copies, rects, problems)) {
                fs::remove_all(hidden, ec);
                hidden.clear();
                continue;
            }
            const fs::path folder = set / name;
            // rename() would put a folder over an empty one of that name; refuse any.
            if (fs::exists(fs::symlink_status(folder))) throw Fault{"'" + folder.string() + "' is already there"};
            fs::rename(hidden, folder, ec);
            if (ec) throw Fault{"cannot move the level into '" + folder.string() + "': " + ec.message()};
            hidden.clear();
            syncFolder(set);
            result.ok = true;
            result.name = name;
            result.folder = folder.string();
        }
        if (!result.ok)
            throw Fault{"'" + photoPath + "' cannot give five clear differences in each copy" +
                        (problems.empty() ? "" : " (" + problems + ")")};
    } catch (const Fault& fault) {
        result.ok = false;
        result.error = fault.text;
    } catch (const std::exception& e) {
        result.ok = false;
        result.error = std::string("cannot make a level: ") + e.what();
    }
    std::error_code ec;
    if (!hidden.empty()) fs::remove_all(hidden, ec);
    if (!result.ok)  // innermost first; remove() takes only an empty folder
        for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) fs::remove(*it, ec);
    return result;
}

}  // namespace photolevel
