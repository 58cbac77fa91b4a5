/*
 * Enciphers texts to Base64 and back with a key derived from the installation's passphrase. Both
 * directions pass through one AES function, and a missing passphrase, bad Base64 or a failed step
 * ends in an empty text instead of an error.
 */
#include "core/base/cipher.h"

#include "core/base/files.h"
#include "core/base/text.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <memory>

namespace morvel {
namespace {

enum direction { decipher = 0, encipher = 1 };

QByteArray aes(const QByteArray& key, const QByteArray& input, direction way)
{
    constexpr int block = 16;
    constexpr unsigned char zero_vector[block] = {};
    const auto bytes = [](const QByteArray& array) { return reinterpret_cast<const uchar*>(array.data()); };
    // OpenSSL reads 32 bytes from the key pointer, so an empty key must not get that far.
    if (key.isEmpty() || input.isEmpty())
        return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering: 16 bytes of input give 32, which is why a whole
    // extra block is reserved.
    QByteArray output(input.size() + block, 0);
    auto* out = reinterpret_cast<uchar*>(output.data());
    int body = 0, tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(key), zero_vector, way) &&
        EVP_CipherUpdate(context.get(), out, &body, bytes(input), int(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    return done ? output.left(body + tail) : QByteArray();
}

} // namespace

cipher::cipher(const QString& passphrase)
{
    if (!passphrase.isEmpty())
        key_ = QCryptographicHash::hash(to_windows_1252(passphrase), QCryptographicHash::Sha256);
}

QString cipher::passphrase_path() { return program_path("Soporte/Frase.key"); }

cipher cipher::of_installation()
{
    // Only the first line counts, and carriage returns are dropped, so either style of line ending
    // gives the same key.
    return cipher(
        QString::fromUtf8(read_file(passphrase_path()).value_or("")).remove(u'\r').section(u'\n', 0, 0));
}

QString cipher::encriptar_codigo(const QString& clear) const
{
    return QString::fromLatin1(aes(key_, to_windows_1252(clear), encipher).toBase64());
}

QString cipher::desencriptar_codigo(const QString& enciphered) const
{
    const auto decoded = QByteArray::fromBase64Encoding(enciphered.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? from_windows_1252(aes(key_, *decoded, decipher)) : QString();
}

} // namespace morvel
