#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

// Things that must never be opened as pictures, in a folder of their own: named pipes
// (opening one for reading waits until something writes to it), a socket, a folder,
// links to each, and SVG files whose <image> names one of them, by path, by file URL,
// relative to the SVG, or from inside an inline SVG. One SVG, "data_image.svg", only
// holds an inline picture and must still draw: its top half green, its bottom red.
// Every SVG here draws a green top half of its own, whatever its image does.
//
// Watch() runs a call while a watcher opens each pipe for writing, without waiting,
// again and again: that succeeds only while someone has the pipe open for reading. It
// then notes the pipe and lets go at once, so a reader stuck on it gets an empty read
// and the call comes back to fail its test rather than hang.
class HostileSources {
public:
    HostileSources();
    ~HostileSources();
    HostileSources(const HostileSources&) = delete;
    HostileSources& operator=(const HostileSources&) = delete;

    bool IsValid() const { return valid_; }
    QString Path(const QString& name) const;

    // The sources by name, each to be given by path and by file URL.
    static QStringList Names();

    // One way of giving a source: by file URL or by path, and what its row's name
    // ends with.
    struct Form {
        const char* suffix;
        bool as_url;
    };
    // The columns "source" and "as_url" of a test's table, and a row for each source in
    // each of `forms`, in that order, named by the source and the form's suffix.
    static void AddRows(std::initializer_list<Form> forms);

    struct Outcome {
        qint64 elapsed_ms = 0;
        QStringList opened;  // pipes that were open for reading while the call ran
    };
    Outcome Watch(const std::function<void()>& call) const;

    // An SVG 20 x 20 whose top half is a green rectangle and whose bottom half is an
    // <image> referring to `reference`.
    static QByteArray SvgNaming(const QString& reference);

    // The same SVG written so that its bytes never spell "image", in the element or the
    // reference: through an entity of character references, or in UTF-7.
    static QByteArray SvgSpellingImageAround(const QString& reference);
    static QByteArray SvgInUtf7Naming(const QString& reference);

private:
    bool Write(const QString& name, const QByteArray& bytes) const;

    QTemporaryDir dir_;
    QStringList pipes_;
    bool valid_ = false;
};
