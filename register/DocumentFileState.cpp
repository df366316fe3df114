/*
 * Keeps, for a file just read or written, its absolute path, its stamp and a digest of its bytes,
 * so that ChangedOnDisk can later compare the file against them; an empty path stands for nothing
 * seen.
 */
#include "register/DocumentFileState.h"

#include "framework/core/CheckedFile.h"
#include "framework/core/ContentHash.h"
#include "framework/core/TextInputStream.h"
#include "register/DocumentReader.h"

#include <QFileInfo>

DocumentFileState::DocumentFileState(const QString& path, const framework::FileStamp& stamp, quint64 hash)
    : path_(QFileInfo(path).absoluteFilePath()), stamp_(stamp), hash_(hash)
{
}

DocumentFileState DocumentFileState::OfReading(const framework::TextInputStream& stream)
{
    // A stream with no stamp gives the empty state, for which ChangedOnDisk always answers false.
    if (!stream.Stamp())
        return {};
    return {stream.Path(), *stream.Stamp(), framework::ContentHash::Of(stream.Bytes())};
}

DocumentFileState DocumentFileState::OfWriting(const QString& path, quint64 hash)
{
    const std::optional<framework::FileStamp> stamp = framework::FileStamp::Of(path);
    if (!stamp)
        return {};
    return {path, *stamp, hash};
}

bool DocumentFileState::isFile(const QString& path) const
{
    return !path_.isEmpty() && QFileInfo(path).absoluteFilePath() == path_;
}

bool DocumentFileState::ChangedOnDisk(const QString& path) const
{
    if (!isFile(path))
        return false;
    const std::optional<framework::FileStamp> stamp = framework::FileStamp::Of(path);
    if (!stamp)
        return false;
    if (*stamp != stamp_)
        return true;
    // A file that can no longer be read whole cannot be told unchanged.
    quint64 hash = 0;
    return framework::CheckedFile::Hash(path, DocumentReader::MaximumFileSize, hash)
               != framework::CheckedFile::Outcome::Read
           || hash != hash_;
}
