/*
 * Builds a temporary folder of pipes, a socket, a directory, links and SVG files, and detects
 * whether a call opens one of the pipes. The constructor creates them and records in valid_
 * whether all of it worked, so a test checks IsValid() first. Names and AddRows feed a test's
 * table with bare names, and Path turns a name into a full path. Watch then runs the call under
 * test beside a second thread that probes the paths in pipes_.
 */
#include "hostile_sources.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A reader blocked on opening a pipe is still there at the next sweep, so the pause delays its
// release but does not miss it.
constexpr auto kWatchInterval = std::chrono::milliseconds(2);

QByteArray Base64Png(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

bool MakeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // `>=` leaves a byte for the terminating zero, which the zeroed `address` provides: an array
    // of 108 bytes takes a name of 107 at most. A temporary folder with too long a path leaves the
    // whole set invalid.
    if (name.size() >= int(sizeof(address.sun_path))) return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0) return false;
    // The socket file stays after the socket is closed.
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return bound;
}

}  // namespace

HostileSources::HostileSources()
{
    if (!dir_.isValid()) return;
    const auto fifo = [this](const QString& name) {
        // Watch probes what this list holds; a pipe left out of it would keep its reader waiting.
        pipes_ << Path(name);
        return ::mkfifo(QFile::encodeName(Path(name)).constData(), 0600) == 0;
    };
    const auto link = [this](const QString& target, const QString& name) {
        return QFile::link(Path(target), Path(name));
    };
    const QString pipe = Path(QStringLiteral("pipe.png"));
    // The inner SVG is carried in base64, whose characters need no escaping inside the outer
    // attribute.
    const QString nested =
        QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(SvgNaming(pipe).toBase64());
    const QString inline_png =
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(Base64Png(Qt::red, QSize(20, 10)));

    // The chain stops at the first failure and leaves valid_ false. A check by suffix alone gets
    // several of these wrong: "svg_named_png.png" and "svg_without_suffix" both hold SVG text, and
    // "folder.png" is a directory.
    valid_ =
        fifo(QStringLiteral("pipe.png")) && fifo(QStringLiteral("pipe.svg")) &&
        MakeSocket(Path(QStringLiteral("socket.png"))) && dir_.path().size() > 0 &&
        QDir(dir_.path()).mkdir(QStringLiteral("folder.png")) &&
        link(QStringLiteral("pipe.png"), QStringLiteral("link_to_pipe.png")) &&
        link(QStringLiteral("pipe.svg"), QStringLiteral("link_to_pipe.svg")) &&
        link(QStringLiteral("socket.png"), QStringLiteral("link_to_socket.png")) &&
        link(QStringLiteral("folder.png"), QStringLiteral("link_to_folder.png")) &&
        Write(QStringLiteral("names_pipe.svg"), SvgNaming(pipe)) &&
        Write(QStringLiteral("names_pipe_by_url.svg"), SvgNaming(QUrl::fromLocalFile(pipe).toString())) &&
        Write(QStringLiteral("names_pipe_relatively.svg"), SvgNaming(QStringLiteral("pipe.png"))) &&
        Write(QStringLiteral("names_link_to_pipe.svg"),
              SvgNaming(Path(QStringLiteral("link_to_pipe.png")))) &&
        Write(QStringLiteral("names_socket.svg"), SvgNaming(Path(QStringLiteral("socket.png")))) &&
        Write(QStringLiteral("names_folder.svg"), SvgNaming(Path(QStringLiteral("folder.png")))) &&
        Write(QStringLiteral("names_pipe_inside_inline_svg.svg"), SvgNaming(nested)) &&
        Write(QStringLiteral("svg_without_suffix"), SvgNaming(pipe)) &&
        Write(QStringLiteral("svg_named_png.png"), SvgNaming(pipe)) &&
        Write(QStringLiteral("data_image.svg"), SvgNaming(inline_png)) &&
        Write(QStringLiteral("names_pipe_through_char_refs.svg"), SvgSpellingImageAround(pipe)) &&
        Write(QStringLiteral("names_pipe_in_utf7.svg"), SvgInUtf7Naming(pipe));
}

// Destroying dir_ removes the folder with its contents, so paths handed out by Path() are good
// only while this object lives.
HostileSources::~HostileSources() = default;

QString HostileSources::Path(const QString& name) const
{
    return dir_.filePath(name);
}

QStringList HostileSources::Names()
{
    // Leaves out "data_image.svg", the one file made here that has to draw. A source added to the
    // constructor reaches the tables only when its name is added here too.
    return {QStringLiteral("pipe.png"),
            QStringLiteral("pipe.svg"),
            QStringLiteral("socket.png"),
            QStringLiteral("folder.png"),
            QStringLiteral("link_to_pipe.png"),
            QStringLiteral("link_to_pipe.svg"),
            QStringLiteral("link_to_socket.png"),
            QStringLiteral("link_to_folder.png"),
            QStringLiteral("names_pipe.svg"),
            QStringLiteral("names_pipe_by_url.svg"),
            QStringLiteral("names_pipe_relatively.svg"),
            QStringLiteral("names_link_to_pipe.svg"),
            QStringLiteral("names_socket.svg"),
            QStringLiteral("names_folder.svg"),
            QStringLiteral("names_pipe_inside_inline_svg.svg"),
            QStringLiteral("svg_without_suffix"),
            QStringLiteral("svg_named_png.png"),
            QStringLiteral("names_pipe_through_char_refs.svg"),
            QStringLiteral("names_pipe_in_utf7.svg")};
}

void HostileSources::AddRows(std::initializer_list<Form> forms)
{
    // The columns come before the rows, whose values follow the same order. `source` is the bare
    // name, to be passed through Path(). A suffix of " by url" gives the row "pipe.png by url".
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("as_url");
    for (const QString& name : Names())
        for (const Form& form : forms)
            QTest::addRow("%s%s", qPrintable(name), form.suffix) << name << form.as_url;
}

HostileSources::Outcome HostileSources::Watch(const std::function<void()>& call) const
{
    Outcome outcome;
    QMutex mutex;
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        while (!done.load()) {
            for (const QString& pipe : pipes_) {
                // Without O_NONBLOCK this open would itself wait for a reader; the loop would stop
                // looking at `done`, and the join below could hang.
                const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (writer < 0) continue;  // nobody reads it
                ::close(writer);
                QMutexLocker lock(&mutex);
                if (!outcome.opened.contains(pipe)) outcome.opened << pipe;
            }
            std::this_thread::sleep_for(kWatchInterval);
        }
    });
    // The clock starts after the thread and is read before the join, so it times the call alone.
    QElapsedTimer timer;
    timer.start();
    call();
    outcome.elapsed_ms = timer.elapsed();
    // Set before the join, or the watcher would loop for ever. Once it has joined, nothing else
    // writes to `outcome`.
    done = true;
    watcher.join();
    return outcome;
}

QByteArray HostileSources::SvgNaming(const QString& reference)
{
    // The reference is put in as it stands, so it must already be fit for a double-quoted XML
    // attribute.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">\n"
               "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#00FF00\"/>\n"
               "<image x=\"0\" y=\"10\" width=\"20\" height=\"10\" xlink:href=\"%1\"/>\n"
               "</svg>\n")
        .arg(reference)
        .toUtf8();
}

// "&#60;&#105;mage" stands for "<image" and "&#62;" for ">". The attributes inside use single
// quotes because the entity's value is itself in double quotes. A reference of
// "/tmp/image1/pipe.png" goes in as "/tmp/&#105;mage1/pipe.png".
QByteArray HostileSources::SvgSpellingImageAround(const QString& reference)
{
    // The element comes from an entity whose text writes it with character references,
    // so the bytes never spell "image" (nor does the reference, should its folder's name
    // hold the word); the reader expands it into a real <image>.
    return QStringLiteral(
               "<!DOCTYPE svg [<!ENTITY picture \"&#60;&#105;mage "
               "xmlns:xlink='http://www.w3.org/1999/xlink' x='0' y='10' width='20' height='10' "
               "xlink:href='%1'/&#62;\">]>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">\n"
               "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#00FF00\"/>\n"
               "&picture;\n"
               "</svg>\n")
        .arg(QString(reference).replace(QLatin1String("image"), QLatin1String("&#105;mage")))
        .toUtf8();
}

QByteArray HostileSources::SvgInUtf7Naming(const QString& reference)
{
    // UTF-7 may write any letter in its base64 form: "+AGk-" is the "i" of "image".
    QByteArray svg = SvgNaming(reference);
    // Changes the word in the reference as well as in the element's name.
    svg.replace("image", "+AGk-mage");
    // The declaration has to come first and name the encoding, since it tells the reader to take
    // "+AGk-" as a letter rather than as five characters.
    return "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n" + svg;
}

bool HostileSources::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    // A short write counts as a failure, which makes the whole set invalid.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
