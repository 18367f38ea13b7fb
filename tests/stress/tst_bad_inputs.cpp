// Truncated and garbage input for every reader of outside data: the colour scheme, the
// component and host style sheets, the translation tables, SVG icons and their masks,
// pictures, image downloads and QR texts. Each row checks the empty result the reader
// promises, and that it comes back: a row that runs past its deadline ends the program
// with its name, so a hang fails the row instead of stalling the run.
//
// The readers with fixed resource paths get their bad files from a resource bundle made
// with rcc while the test runs. The colour scheme, the component sheets and the built-in
// translation table are read once per process, so each of those rows runs in a child
// process of its own.
#include "support/http_test_server.h"

#include <orvane/look/skin_manager.h>
#include <orvane/look/style_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/utils/icon_drawing.h>
#include <orvane/utils/round_image.h>
#include <orvane/utils/svg_recolor.h>
#include <orvane/utils/url_image_loader.h>
#include <orvane/views/qr/qr_widget.h>
#include <orvane/views/viewer/graphics_pixmap_item.h>
#include <orvane/views/viewer/image_viewer.h>
#include <orvane/views/viewer/image_viewer_toast.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QResource>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

using orvane::IconParams;
using orvane::ImageParams;
using orvane::SkinManager;
using orvane::StyleManager;
using orvane::SvgParams;
using orvane::TranslationManager;
using orvane::UrlImageLoader;

using Files = QHash<QString, QByteArray>;  // resource path without ":/" -> content
Q_DECLARE_METATYPE(Files)

namespace {

// Generous, for the sanitizer builds; a reader that works answers in well under a second.
constexpr std::chrono::seconds kRowDeadline(60);
constexpr int kChildDeadlineMs = 60000;
constexpr int kStatusOk = 200;
const char kChildVariable[] = "ORVANE_BAD_INPUTS_CHILD";

// Ends the program when the current row has not finished by the deadline.
class RowDeadline {
public:
    explicit RowDeadline(const QByteArray& row) : row_(row), thread_([this] { Watch(); }) {}
    ~RowDeadline()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, kRowDeadline, [this] { return done_; })) return;
        std::fprintf(stderr, "bad inputs: %s did not finish within %lld s\n", row_.constData(),
                     static_cast<long long>(kRowDeadline.count()));
        std::abort();
    }

    const QByteArray row_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// Files registered as Qt resources for as long as the bundle lives, compiled by rcc from
// a folder of its own.
class ResourceBundle {
public:
    ResourceBundle() = default;
    ResourceBundle(const ResourceBundle&) = delete;
    ResourceBundle& operator=(const ResourceBundle&) = delete;
    ~ResourceBundle()
    {
        if (registered_) QResource::unregisterResource(BundlePath());
    }

    // False, with the reason in Error(), when rcc fails.
    bool Register(const Files& files)
    {
        QByteArray qrc = "<RCC><qresource prefix=\"/\">\n";
        int number = 0;
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            const QString name = QStringLiteral("file%1").arg(number++);
            QFile out(folder_.filePath(name));
            if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size()) {
                error_ = "cannot write " + name.toUtf8();
                return false;
            }
            qrc += "<file alias=\"" + file.key().toUtf8() + "\">" + name.toUtf8() + "</file>\n";
        }
        qrc += "</qresource></RCC>\n";
        QFile qrc_file(folder_.filePath(QStringLiteral("bundle.qrc")));
        if (!qrc_file.open(QIODevice::WriteOnly) || qrc_file.write(qrc) != qrc.size()) {
            error_ = "cannot write the resource list";
            return false;
        }
        qrc_file.close();

        QProcess rcc;
        rcc.setWorkingDirectory(folder_.path());
        rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
                  {QStringLiteral("--binary"), QStringLiteral("-o"), BundlePath(), qrc_file.fileName()});
        if (!rcc.waitForFinished() || rcc.exitStatus() != QProcess::NormalExit || rcc.exitCode() != 0) {
            error_ = "rcc failed: " + rcc.errorString().toUtf8() + ' ' + rcc.readAllStandardError();
            return false;
        }
        registered_ = QResource::registerResource(BundlePath());
        if (!registered_) error_ = "the bundle does not register";
        return registered_;
    }

    QByteArray Error() const { return error_; }

private:
    QString BundlePath() const { return folder_.filePath(QStringLiteral("bundle.rcc")); }

    QTemporaryDir folder_;
    QByteArray error_;
    bool registered_ = false;
};

// Bytes of every value, NULs and invalid UTF-8 included, the same on every run.
QByteArray Garbage(int size)
{
    QRandomGenerator generator(size);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// An entity that doubles ten times over: a kilobyte of text that asks for megabytes.
QByteArray EntityBomb(const QByteArray& root_element, QByteArray inner)
{
    QByteArray doctype = "<!DOCTYPE " + root_element + " [\n<!ENTITY e0 \"laugh\">\n";
    constexpr int kLevels = 10;
    for (int level = 1; level <= kLevels; ++level) {
        const QByteArray previous = "&e" + QByteArray::number(level - 1) + ";";
        doctype += "<!ENTITY e" + QByteArray::number(level) + " \"" + previous.repeated(10) + "\">\n";
    }
    doctype += "]>\n";
    return "<?xml version=\"1.0\"?>\n" + doctype + inner.replace("BOMB", "&e10;");
}

// Elements nested far deeper than any real file, left open.
QByteArray DeepNesting(const QByteArray& element)
{
    constexpr int kDepth = 100000;
    return "<" + element + ">" + QByteArray("<g>").repeated(kDepth);
}

QByteArray Png(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray kTranslationEntry =
    "<entry><source>TRANS_OK1</source><chinese>QUEDING</chinese><english>OK</english></entry>";
const QByteArray kGoodTranslation =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ts>" + kTranslationEntry + "</ts>";

const QByteArray kSquareSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
    "<path d=\"M0 0h16v16H0z\" fill=\"#000000\" fill-opacity=\"1\"/></svg>";

bool IsFullyTransparent(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(pixels.pixel(x, y)) != 0) return false;
    return true;
}

bool IsAll(const QImage& image, QRgb color)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixel(x, y) != color) return false;
    return true;
}

// A canvas painted white with `paint` run over it afterwards.
template <typename Paint>
QImage PaintedOnWhite(const Paint& paint)
{
    QImage canvas(QSize(32, 32), QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    paint(&painter, canvas.rect());
    painter.end();
    return canvas;
}

// Answers every request with the same raw bytes, which need not be HTTP at all, and then
// closes the connection or leaves it open.
class RawAnswerServer : public QObject {
public:
    RawAnswerServer(const QByteArray& answer, bool close) : answer_(answer), close_(close)
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { OnReadyRead(socket); });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }

    bool IsListening() const { return server_.isListening(); }
    QString Url(const QString& target) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(QString::number(server_.serverPort()), target);
    }
    // Requests whose answer has been written (and whose connection is closed, if so asked).
    int Answered() const { return answered_; }

private:
    void OnReadyRead(QTcpSocket* socket)
    {
        QByteArray& input = input_[socket];
        input += socket->readAll();
        if (!input.contains("\r\n\r\n")) return;
        input_.remove(socket);
        socket->write(answer_);
        socket->flush();
        if (close_) socket->disconnectFromHost();
        ++answered_;
    }

    QTcpServer server_;
    QByteArray answer_;
    bool close_;
    QHash<QTcpSocket*, QByteArray> input_;
    int answered_ = 0;
};

}  // namespace

class BadInputsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupReaders_data();
    void startupReaders();
    void businessTranslation_data();
    void businessTranslation();
    void hostSkin_data();
    void hostSkin();
    void svgIcons_data();
    void svgIcons();
    void masks_data();
    void masks();
    void pictures_data();
    void pictures();
    void downloads_data();
    void downloads();
    void qrText_data();
    void qrText();

private:
    QString WriteFile(const QString& name, const QByteArray& bytes);

    std::unique_ptr<RowDeadline> deadline_;
    QTemporaryDir files_;
    int download_row_ = 0;
};

void BadInputsTest::init()
{
    deadline_ = std::make_unique<RowDeadline>(QByteArray(QTest::currentTestFunction()) + ':' +
                                              QTest::currentDataTag());
}

void BadInputsTest::cleanup()
{
    deadline_.reset();
}

QString BadInputsTest::WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = files_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    file.write(bytes);
    return path;
}

// The colour scheme, the component sheets and the built-in translation table, read
// once when their managers are made.
void BadInputsTest::startupReaders_data()
{
    QTest::addColumn<Files>("files");
    // GetBaseColor(BCNB, 1), GetBaseColor(BCNB, 6), GetNeutralColor(light, 0), and the
    // light tag colour IC3.
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("ok_text");  // "TRANS_OK1" in Chinese

    const QByteArray sheet = "a{background:BCN500;border-color:NCN0;}";
    const QByteArray colours = "BCNB50=#111111\nBCNB500=#222222\nNCNL0=#333333\nICL3=#444444\n";
    const QString empty_sheet = QStringLiteral("a{background:;border-color:;}");

    QTest::newRow("empty files") << Files{{"colors.ini", ""},
                                          {"components_qss/a.qss", ""},
                                          {"components_translation/translation.xml", ""}}
                                 << QStringList{"", "", "", ""} << QString() << "TRANS_OK1";
    // Keys before the cut are read; the last value as far as it goes.
    QTest::newRow("colour scheme cut in a value")
        << Files{{"colors.ini", "BCNB50=#111111\nBCNB500=#222222\nNCNL0=#33"},
                 {"components_qss/a.qss", sheet}}
        << QStringList{"#111111", "#222222", "#33", ""}
        << QStringLiteral("a{background:#222222;border-color:#33;}") << "TRANS_OK1";
    QTest::newRow("colour scheme cut in a key")
        << Files{{"colors.ini", "BCNB50=#111111\nBCNB5"}, {"components_qss/a.qss", sheet}}
        << QStringList{"#111111", "", "", ""} << empty_sheet << "TRANS_OK1";
    QTest::newRow("colour scheme of garbage")
        << Files{{"colors.ini", Garbage(4096)}, {"components_qss/a.qss", sheet}}
        << QStringList{"", "", "", ""} << empty_sheet << "TRANS_OK1";
    // A sheet that is not text still has its tokens replaced; its bytes decode as they can.
    QTest::newRow("component sheet of garbage")
        << Files{{"colors.ini", colours}, {"components_qss/a.qss", Garbage(64) + "BCN500" + Garbage(64)}}
        << QStringList{"#111111", "#222222", "#333333", "#444444"}
        << QString::fromUtf8(Garbage(64) + "#222222" + Garbage(64)) << "TRANS_OK1";
    QTest::newRow("component sheet folder with a sub-folder")
        << Files{{"colors.ini", colours}, {"components_qss/a.qss", sheet}, {"components_qss/b/c.qss", "x{}"}}
        << QStringList{"#111111", "#222222", "#333333", "#444444"}
        << QStringLiteral("a{background:#222222;border-color:#333333;}") << "TRANS_OK1";
    // A table that does not parse adds nothing, not the entries before the fault.
    QTest::newRow("translation table cut in an element")
        << Files{{"components_translation/translation.xml",
                  kGoodTranslation.left(kGoodTranslation.size() - 12)}}
        << QStringList{"", "", "", ""} << QString() << "TRANS_OK1";
    QTest::newRow("translation table of garbage")
        << Files{{"components_translation/translation.xml", Garbage(4096)}} << QStringList{"", "", "", ""}
        << QString() << "TRANS_OK1";
    QTest::newRow("translation table intact")
        << Files{{"components_translation/translation.xml", kGoodTranslation}} << QStringList{"", "", "", ""}
        << QString() << "QUEDING";
}

void BadInputsTest::startupReaders()
{
    QFETCH(Files, files);
    QFETCH(QStringList, colours);
    QFETCH(QString, sheet);
    QFETCH(QString, ok_text);

    if (!qEnvironmentVariableIsSet(kChildVariable)) {
        // Here: run this one row in a child process, where the managers are still unmade.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("startupReaders:%1").arg(QString::fromUtf8(QTest::currentDataTag()))});
        const bool finished = child.waitForFinished(kChildDeadlineMs);
        if (!finished) child.kill();
        const QByteArray output = child.readAll();
        QVERIFY2(finished, "the child did not finish: " + output);
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output);
        return;
    }

    // Here, in the child: the managers read the bundle when first asked.
    ResourceBundle bundle;
    QVERIFY2(bundle.Register(files), bundle.Error());
    const StyleManager* style = StyleManager::GetInstance();
    QCOMPARE(QStringList({style->GetBaseColor(StyleManager::BaseColorBCNB, 1),
                          style->GetBaseColor(StyleManager::BaseColorBCNB, 6),
                          style->GetNeutralColor(StyleManager::NeutralColorLight, 0),
                          style->GetTagColor(StyleManager::TagColorIC, 3, StyleManager::NeutralColorLight)}),
             colours);
    QCOMPARE(style->GetStyleSheet(), sheet);
    QCOMPARE(TranslationManager::GetInstance()->GetTranslatedString(QStringLiteral("TRANS_OK1")), ok_text);
}

// Further tables merged into the built-in one: a bad file adds nothing and takes nothing
// away.
void BadInputsTest::businessTranslation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    // What BAD_KEY shows afterwards; empty for the key itself. Each row has a key of its
    // own, since nothing leaves the tables.
    QTest::addColumn<QString>("bad_text");

    const QByteArray table =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ts><entry><source>BAD_KEY</source><chinese>BAD</chinese>"
        "<english>BAD</english></entry><entry><source>GOOD_KEY</source><chinese>overridden</chinese>"
        "<english>overridden</english></entry></ts>";
    const QString key;
    QTest::newRow("missing file") << QByteArray() << false << key;
    QTest::newRow("empty file") << QByteArray() << true << key;
    QTest::newRow("cut in the declaration") << table.left(20) << true << key;
    QTest::newRow("cut in the second entry") << table.left(table.size() - 40) << true << key;
    QTest::newRow("garbage") << Garbage(8192) << true << key;
    QTest::newRow("garbage after the root") << table + Garbage(64) << true << key;
    QTest::newRow("entity bomb") << EntityBomb("ts",
                                               "<ts><entry><source>BAD_KEY</source><chinese>BOMB</chinese>"
                                               "</entry></ts>")
                                 << true << key;
    QTest::newRow("deep nesting") << DeepNesting("ts") << true << key;
    // The entry's texts 256 and 257 elements deep.
    const QByteArray entry = "<entry><source>BAD_KEY</source><chinese>BAD</chinese></entry>";
    constexpr int kGroupsAtTheLimit = 253;
    auto nested = [&entry](int groups) {
        return "<ts>" + QByteArray("<g>").repeated(groups) + entry + QByteArray("</g>").repeated(groups) +
               "</ts>";
    };
    QTest::newRow("nested as deep as allowed") << nested(kGroupsAtTheLimit) << true << QStringLiteral("BAD");
    QTest::newRow("nested a level deeper") << nested(kGroupsAtTheLimit + 1) << true << key;
}

void BadInputsTest::businessTranslation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(QString, bad_text);
    const QByteArray bad_key = "BAD_KEY_" + QByteArray(QTest::currentDataTag()).toHex();
    bytes.replace("BAD_KEY", bad_key);

    TranslationManager* translations = TranslationManager::GetInstance();
    translations->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese, false);
    const QString good =
        WriteFile(QStringLiteral("good.xml"), "<ts><source>GOOD_KEY</source><chinese>good</chinese></ts>");
    translations->LoadBusinessTranslation(good);
    QCOMPARE(translations->GetTranslatedString(QStringLiteral("GOOD_KEY")), QStringLiteral("good"));

    const QString bad =
        exists ? WriteFile(QStringLiteral("bad.xml"), bytes) : files_.filePath(QStringLiteral("none.xml"));
    translations->LoadBusinessTranslation(bad);
    translations->LoadBusinessTranslation(files_.path());  // a folder, not a file
    const QString bad_key_text = QString::fromLatin1(bad_key);
    QCOMPARE(translations->GetTranslatedString(bad_key_text), bad_text.isEmpty() ? bad_key_text : bad_text);
    QCOMPARE(translations->GetTranslatedString(QStringLiteral("GOOD_KEY")), QStringLiteral("good"));
}

// The host sheet is read from its folders on every call.
void BadInputsTest::hostSkin_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("skin");

    const QString font_rule = QStringLiteral("QWidget { font-family: \"Microsoft YaHei\"; }");
    QTest::newRow("empty") << QByteArray() << font_rule;
    QTest::newRow("cut in a token") << QByteArray("a{color:kNCN9")
                                    << QStringLiteral("a{color:kNCN9") + font_rule;
    QTest::newRow("cut after a token")
        << QByteArray("a{color:kNCN900;") << QStringLiteral("a{color:#18191B;") + font_rule;
    QTest::newRow("garbage around a token")
        << Garbage(256) + "kBCN50;" + Garbage(256)
        << QString::fromUtf8(Garbage(256) + "#00D4B6;" + Garbage(256)) + font_rule;
}

void BadInputsTest::hostSkin()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, skin);

    ResourceBundle bundle;
    QVERIFY2(bundle.Register({{"qss/ui_components/a.qss", bytes}}), bundle.Error());
    SkinManager* skins = SkinManager::GetInstance();
    skins->SetSkinType(SkinManager::BaseColorPG, SkinManager::NeutralColorLight);
    QCOMPARE(skins->GetSkin(), skin);
}

// An icon that does not render draws nothing, and the images made from it are
// transparent.
void BadInputsTest::svgIcons_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    // What stands before a cut may be drawn.
    QTest::addColumn<bool>("drawn_up_to_cut");

    QTest::newRow("missing file") << QByteArray() << false << false;
    QTest::newRow("empty file") << QByteArray() << true << false;
    QTest::newRow("cut in the root") << kSquareSvg.left(30) << true << false;
    QTest::newRow("cut after the path's colours") << kSquareSvg.left(kSquareSvg.size() - 7) << true << true;
    QTest::newRow("garbage") << Garbage(4096) << true << false;
    QTest::newRow("plain text") << QByteArray("fill-opacity black white #123456\n").repeated(100) << true
                                << false;
    QTest::newRow("compressed header only")
        << QByteArray("\x1f\x8b\x08\x00", 4) + Garbage(64) << true << false;
    QTest::newRow("entity bomb") << EntityBomb(
                                        "svg",
                                        QByteArray(kSquareSvg).replace("<path", "<text>BOMB</text><path"))
                                 << true << false;
    QTest::newRow("deep nesting") << DeepNesting(
                                         "svg xmlns=\"http://www.w3.org/2000/svg\" fill-opacity=\"1\"")
                                  << true << false;
}

void BadInputsTest::svgIcons()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(bool, drawn_up_to_cut);

    const QString path =
        exists ? WriteFile(QStringLiteral("icon.svg"), bytes) : files_.filePath(QStringLiteral("none.svg"));
    const QSize size(16, 16);

    // Translucent, so that the opacity step parses the text too.
    IconParams icon;
    icon.path = path;
    icon.replaced_color1 = QColor(255, 0, 0, 128);
    icon.size = size;
    ImageParams picture;
    picture.type = 0;
    picture.path = path;
    picture.replaced_color1 = Qt::red;
    picture.opacity = 0.5;
    SvgParams svg;
    svg.path = path;
    svg.replaced_color1 = Qt::red;
    svg.size = size;

    GetSvgData(icon);
    GetSvgData(picture);
    IconParams round = icon;
    round.is_round = true;
    const QImage images[] = {orvane::GetImageFromSvg(icon), orvane::GetImage(icon),
                             orvane::GetImageFromSvg(svg)};
    const QRgb white = qRgb(255, 255, 255);
    const QImage drawn[] = {PaintedOnWhite([&](QPainter* painter, const QRect& rect) {
                                orvane::DrawIcon(painter, icon, rect, 1.0);
                            }),
                            PaintedOnWhite([&](QPainter* painter, const QRect& rect) {
                                orvane::DrawSvg(painter, picture, rect);
                            })};
    for (const QImage& image : images) QCOMPARE(image.size(), size);
    QCOMPARE(orvane::GetRoundImage(round).size(), size * qApp->devicePixelRatio());
    if (drawn_up_to_cut) return;

    for (const QImage& image : images) QVERIFY(IsFullyTransparent(image));
    QVERIFY(IsFullyTransparent(orvane::GetRoundImage(round)));
    for (const QImage& image : drawn) QVERIFY(IsAll(image, white));
}

// Bad masks keep nothing of the picture, and a bad default avatar is no picture.
void BadInputsTest::masks_data()
{
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<QByteArray>("avatar");

    const QByteArray mask =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"><circle cx=\"50\" cy=\"50\" "
        "r=\"50\"/></svg>";
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("cut") << mask.left(40) << Png(QSize(8, 8)).left(40);
    QTest::newRow("garbage") << Garbage(2048) << Garbage(2048);
    QTest::newRow("entity bomb") << EntityBomb("svg", QByteArray(mask).replace("<circle",
                                                                               "<text>BOMB</text><circle"))
                                 << QByteArray("P6\n30000 30000\n255\n") + Garbage(64);
}

void BadInputsTest::masks()
{
    QFETCH(QByteArray, mask);
    QFETCH(QByteArray, avatar);

    ResourceBundle bundle;
    QVERIFY2(bundle.Register({{"components_images/circle_mask.svg", mask},
                              {"images/circle_mask.svg", mask},
                              {"images/img_defaultavatar.png", avatar}}),
             bundle.Error());
    const QSize size(20, 20);
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);

    const QImage round = orvane::GetRoundImage(picture, size);
    QCOMPARE(round.size(), size * qApp->devicePixelRatio());
    QVERIFY(IsFullyTransparent(round));
    QVERIFY(orvane::GetRoundImage(QString(), size, orvane::HeadPortritStatusNormal).isNull());

    const QImage group = orvane::GetRoudMultiHeadImage({QString(), QString(), QString()}, size);
    QCOMPARE(group.size(), size);
    QVERIFY(IsFullyTransparent(group));
    QCOMPARE(orvane::GetMultiHeadImage({QString(), QString(), QString(), QString()}, size).size(), size);
}

// A picture that does not decode is no picture: null images, a transparent pixmap, and a
// viewer that shows nothing at 100%.
void BadInputsTest::pictures_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray png = Png(QSize(40, 30));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("signature only") << png.left(8);
    QTest::newRow("cut in the header") << png.left(30);
    QTest::newRow("garbage") << Garbage(4096);
    QTest::newRow("text") << QByteArray("not a picture\n").repeated(50);
    // More pixels than an image can hold, claimed by a few bytes.
    QTest::newRow("claims 30000 x 30000 pixels") << QByteArray("P6\n30000 30000\n255\n") + Garbage(64);
}

void BadInputsTest::pictures()
{
    QFETCH(QByteArray, bytes);

    const QString path = WriteFile(QStringLiteral("bad.png"), bytes);
    const QSize size(20, 20);
    IconParams icon;
    icon.path = path;
    icon.size = size;

    QVERIFY(orvane::GetImage(icon).isNull());
    QVERIFY(orvane::GetRoundImage(icon).isNull());
    QVERIFY(orvane::GetRoundImage(path, size, orvane::HeadPortritStatusNormal).isNull());
    const QPixmap pixmap = orvane::GetRoundPixmap(path, size);
    QCOMPARE(pixmap.size(), size * qApp->devicePixelRatio());
    QVERIFY(IsFullyTransparent(pixmap.toImage()));
    QCOMPARE(orvane::GetMultiHeadImage({path, path}, size).size(), size);
    QVERIFY(IsAll(PaintedOnWhite([&](QPainter* painter, const QRect& rect) {
                      orvane::DrawIcon(painter, icon, rect, 1.0);
                  }),
                  qRgb(255, 255, 255)));

    orvane::ImageViewer viewer;
    viewer.resize(600, 500);
    viewer.SetImagePath(path);
    const auto* view = viewer.findChild<QGraphicsView*>();
    QVERIFY(view);
    const QList<QGraphicsItem*> items = view->scene()->items();
    QCOMPARE(items.size(), 1);
    const auto* item = qgraphicsitem_cast<const QGraphicsPixmapItem*>(items.first());
    QVERIFY(item);
    QVERIFY(item->pixmap().isNull());
    QCOMPARE(item->scale(), 1.0);
    QCOMPARE(viewer.findChild<orvane::ImageViewerToast*>()->findChild<QLabel*>()->text(),
             QStringLiteral("100%"));
}

// A download that fails is never answered and stores nothing; an answer that is not a
// picture is stored and handed over as a null image. Neither holds up later downloads.
void BadInputsTest::downloads_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("answered");

    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n";
    const QByteArray png = Png(QSize(8, 8));
    const QByteArray garbage = Garbage(512);
    auto with_length = [&head](const QByteArray& body, int length) {
        return head + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n" + body;
    };

    QTest::newRow("not HTTP") << garbage << true << false;
    QTest::newRow("cut in the status line") << QByteArray("HTTP/1.1 2") << true << false;
    QTest::newRow("cut in the head") << head.left(head.size() - 10) << true << false;
    QTest::newRow("status of garbage") << QByteArray("HTTP/1.1 ") + garbage << true << false;
    QTest::newRow("body cut short") << with_length(png.left(png.size() / 2), png.size()) << true << false;

    QTest::newRow("head only, never finished") << with_length(QByteArray(), png.size()) << false << false;
    QTest::newRow("half a body, never finished")
        << with_length(png.left(png.size() / 2), png.size()) << false << false;
    QTest::newRow("nothing, never finished") << QByteArray() << false << false;
    QTest::newRow("body of garbage") << with_length(garbage, garbage.size()) << true << true;
    QTest::newRow("picture cut, length to match") << with_length(png.left(30), 30) << true << true;
    QTest::newRow("empty body") << with_length(QByteArray(), 0) << true << true;
    // The transfer reads a chunk size that does not parse as the last chunk.
    QTest::newRow("chunk size of garbage")
        << head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + garbage << true << true;
}

void BadInputsTest::downloads()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, close);
    QFETCH(bool, answered);

    RawAnswerServer server(answer, close);
    QVERIFY(server.IsListening());
    // Distinct for every row, so that nothing comes from the cache.
    const QString url = server.Url(QStringLiteral("/row%1.png").arg(++download_row_));
    UrlImageLoader* loader = UrlImageLoader::Instance();
    // Shared with the callback, which a wrong answer might run after the row.
    struct Received {
        int calls = 0;
        QImage image = QImage(1, 1, QImage::Format_ARGB32);
    };
    const auto received = std::make_shared<Received>();
    loader->PromiseImageThenDo(url, [received](QImage image) {
        ++received->calls;
        received->image = image;
    });
    // A request that fails may be sent again before the reply gives up.
    QTRY_VERIFY(server.Answered() >= 1);

    // A later download, sent once the bad answer is out, comes through; a callback for
    // the bad one would have run first.
    HttpTestServer good_server;
    good_server.SetResponse(QStringLiteral("/good.png"), kStatusOk, Png(QSize(4, 4)));
    bool good_called = false;
    loader->PromiseImageThenDo(good_server.Url(QStringLiteral("/good.png?row=%1").arg(download_row_)),
                               [&good_called](QImage image) { good_called = !image.isNull(); });
    QTRY_VERIFY(good_called);

    if (answered) {
        QTRY_COMPARE(received->calls, 1);
        QVERIFY(received->image.isNull());
        QVERIFY(loader->IsImageInCache(url));
        QVERIFY(loader->GetImage(url).isNull());
    } else {
        QCOMPARE(received->calls, 0);
        QVERIFY(!loader->IsImageInCache(url));
    }
}

// Texts the symbol cannot hold paint nothing, and paint quickly.
void BadInputsTest::qrText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("painted");

    // The largest symbol holds 2953 bytes at the lowest correction level.
    constexpr int kLargestAtLevelL = 2953;
    constexpr int kMegabyte = 1 << 20;
    QTest::newRow("largest that fits") << QString(kLargestAtLevelL, QLatin1Char('a')) << 0 << true;
    QTest::newRow("one byte too many") << QString(kLargestAtLevelL + 1, QLatin1Char('a')) << 0 << false;
    QTest::newRow("a megabyte at level H") << QString(kMegabyte, QLatin1Char('a')) << 3 << false;
    QTest::newRow("a megabyte of digits") << QString(kMegabyte, QLatin1Char('7')) << 0 << false;
    QTest::newRow("a megabyte outside Latin-1") << QString(kMegabyte, QChar(0x4E2D)) << 0 << false;
}

void BadInputsTest::qrText()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(bool, painted);

    orvane::QRWidget widget;
    widget.resize(200, 200);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    orvane::QRWidget::Params params;
    params.text = text;
    params.level = level;
    widget.SetParams(params);
    QCOMPARE(!IsAll(widget.grab().toImage(), qRgb(255, 255, 255)), painted);
}

QTEST_MAIN(BadInputsTest)
#include "tst_bad_inputs.moc"
