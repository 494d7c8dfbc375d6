// Renders a recorded game for the README: replays it headless on the virtual clock and writes every
// frame the game presents, as the main window would show it, with the time it stays on screen. A
// message box open meanwhile is laid over the frames it stood in front of. tools/readme-movie/make
// turns them into the animated picture.
#include "assembled_game.h"
#include "picture_file.h"
#include "picture_resources.h"
#include "platform.h"
#include "verification.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace crumblet;

namespace {

// How long the last frame stays before the picture starts again.
constexpr std::int64_t kLastFrameMs = 2000;
constexpr int kBoxMargin = 24;

struct Box {
    std::string text; // empty where none is open
    BoxIcon icon = BoxIcon::Information;
    bool operator==(const Box&) const = default;
};

struct Shot {
    std::int64_t time; // ms on the game's clock
    Surface frame;
    Box box; // the message box in front of it
};

// Keeps the frames the main window shows once the game is under way, and the boxes in front of
// them; a frame that shows nothing new only lengthens the one before it.
class Camera final : public MainWindowPort, public Replayer::BoxesShown {
public:
    explicit Camera(const Scheduler& scheduler) : scheduler_(scheduler) {}

    // Before this the frames go to the hidden window, behind the start-level prompt.
    void roll() { rolling_ = true; }
    const std::vector<Shot>& shots() const { return shots_; }

    int outerWidth() const override { return kClientWidth; } // the replay reads the recorded one
    Point outerPosition() const override { return {}; }
    void present(const Surface& backBuffer, const std::vector<Rect>&) override
    {
        if (!rolling_)
            return;
        if (shots_.empty() || !(shots_.back().frame == backBuffer) || shots_.back().box != box_)
            shots_.push_back({scheduler_.now(), backBuffer, box_});
    }
    void bringToFront() override {}

    void open(const std::string& kind, BoxIcon icon, const Text&, const Text& text) override
    {
        if (kind == "message")
            box_ = {text.japanese(), icon};
    }
    void close() override { box_ = {}; }

private:
    const Scheduler& scheduler_;
    bool rolling_ = false;
    Box box_;
    std::vector<Shot> shots_;
};

// The message box as the toolkit draws it, in the game's font, with a border for the frame the
// window manager would give it, and the icon the game gave it.
QImage messageBox(const Box& shown)
{
    QMessageBox box(shown.icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::Information, QString(),
                    QString::fromStdString(shown.text), QMessageBox::Ok);
    box.setAttribute(Qt::WA_DontShowOnScreen); // laid out as shown, with no window
    box.show();
    QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// The frame with the box, if one is open, in its upper right corner, where it hides little. Each
// box is drawn once.
class BoxLayer {
public:
    QImage over(const Shot& shot)
    {
        QImage image = asImage(shot.frame).copy();
        if (shot.box.text.empty())
            return image;
        if (shot.box != shown_) {
            shown_ = shot.box;
            box_ = messageBox(shown_);
        }
        QPainter(&image).drawImage(image.width() - box_.width() - kBoxMargin, kBoxMargin, box_);
        return image;
    }

private:
    Box shown_;
    QImage box_;
};

class NoStartupWindows final : public StartupWindows {
public:
    void showSplash() override {}
    void showDemonstrationLine() override {}
    void hideSplash() override {}
    void showStatus() override {}
};

// Centiseconds from the first frame, rounded, so that the rounding of the delays never adds up.
std::int64_t centiseconds(std::int64_t ms, std::int64_t from) { return (ms - from + 5) / 10; }

bool writeFrames(const std::vector<Shot>& shots, std::int64_t end, const QDir& out)
{
    std::ofstream list(out.filePath(QStringLiteral("frames")).toStdString());
    const std::int64_t first = shots.front().time;
    BoxLayer boxes;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::int64_t until = i + 1 < shots.size() ? shots[i + 1].time : std::max(end, shots[i].time + kLastFrameMs);
        const QString name = QStringLiteral("%1.png").arg(i, 4, 10, QLatin1Char('0'));
        if (!boxes.over(shots[i]).save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "readme-movie: cannot write %s\n", qPrintable(out.filePath(name)));
            return false;
        }
        list << name.toStdString() << ' ' << centiseconds(until, first) - centiseconds(shots[i].time, first)
             << ' ' << shots[i].time - first << '\n';
    }
    return static_cast<bool>(list.flush());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // the boxes are the toolkit's
    useGameFont();
    if (argc != 4) {
        std::fprintf(stderr, "usage: readme-movie RECORDING BACKGROUND_BMP OUT_DIR\n"
                             "Writes OUT_DIR/NNNN.png and OUT_DIR/frames: a line \"file centiseconds ms\" for\n"
                             "each frame, with how long it shows and when it came.\n");
        return 2;
    }
    const std::string recording = argv[1];
    const std::string background = argv[2];
    const QDir out(QString::fromLocal8Bit(argv[3]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "readme-movie: cannot create %s\n", argv[3]);
        return 1;
    }
    if (const RecordingCheck check = checkRecording(recording); check.error) {
        std::fprintf(stderr, "readme-movie: %s\n", refusal(recording, *check.error).c_str());
        return 2;
    }

    RecordingReader reader(recording);
    const Pictures pictures = loadPictures();
    ReplayedGame replay(reader, pictures, [&background](const std::string&) { return readBitmapFile(background); });
    Camera camera(replay.scheduler());
    const AttachedPorts windows(replay.game().ports, replay.ports({&camera, nullptr, nullptr}));
    replay.replayer().showBoxes(camera);
    NoStartupWindows startup;
    replay.start(startup);
    camera.roll();
    replay.replayer().run();

    if (!replay.replayer().divergence().empty()) {
        std::fprintf(stderr, "readme-movie: %s parts from the game %s\n", argv[1],
                     replay.replayer().divergence().c_str());
        return 1;
    }
    if (camera.shots().empty()) {
        std::fprintf(stderr, "readme-movie: %s shows no frame of the game\n", argv[1]);
        return 1;
    }
    if (!writeFrames(camera.shots(), replay.scheduler().now(), out))
        return 1;
    std::printf("%zu frames, %.1f s\n", camera.shots().size(),
                static_cast<double>(replay.scheduler().now() - camera.shots().front().time) / 1000.0);
    return 0;
}
