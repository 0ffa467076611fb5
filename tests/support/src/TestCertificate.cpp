/*
 * Makes a self-signed certificate with a fresh P-256 key, keeps both as PEM text, and writes them
 * to files on request. The constructor does all the OpenSSL work. Afterwards a client's trust
 * folder gets the certificate alone, while a server's file gets the certificate followed by its
 * key.
 */
#include <testsupport/TestCertificate.h>

#include <kva/DeviceFiles.h>

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace
{

constexpr long kSecondsPerDay = 24 * 60 * 60;

template <class Writer>
std::string ToPem(Writer write)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> pMemory(BIO_new(BIO_s_mem()), BIO_free);
    EXPECT_EQ(write(pMemory.get()), 1);
    char* pText = nullptr;
    const long nSize = BIO_get_mem_data(pMemory.get(), &pText);
    // The text belongs to the memory BIO, so it is copied into the string before the BIO is freed
    // on return.
    return {pText, static_cast<size_t>(nSize)};
}

void AddExtension(X509* pCertificate, int nId, const char* pszValue)
{
    X509_EXTENSION* pExtension = X509V3_EXT_conf_nid(nullptr, nullptr, nId, pszValue);
    EXPECT_EQ(X509_add_ext(pCertificate, pExtension, -1), 1);
    // X509_add_ext puts a copy into the certificate, so this one still has to be freed here.
    X509_EXTENSION_free(pExtension);
}

void Store(const std::string& strPath, const std::string& strContent)
{
    DeviceFiles::MakeFolders(DeviceFiles::FolderOf(strPath));
    EXPECT_TRUE(DeviceFiles::Replace(strPath, strContent)) << strPath;
}

} // namespace

TestCertificate::TestCertificate(const char* pszNames)
{
    // Counts the certificates of this process, so that each has its own subject, serial number and
    // file name.
    static int s_nSerial = 0;
    m_strName = "test-server-" + std::to_string(++s_nSerial);

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pKey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> pOwned(X509_new(), X509_free);
    X509* pCertificate = pOwned.get();
    X509_set_version(pCertificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(pCertificate), s_nSerial);
    // Valid from a day ago until a day ahead, which leaves room for clocks that differ a little.
    X509_gmtime_adj(X509_getm_notBefore(pCertificate), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(pCertificate), kSecondsPerDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(pCertificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(m_strName.c_str()), -1, -1, 0);
    // Copies the subject as it is now, so the common name must already be in it. Equal names make
    // the certificate its own issuer.
    X509_set_issuer_name(pCertificate, X509_get_subject_name(pCertificate));
    X509_set_pubkey(pCertificate, pKey.get());
    AddExtension(pCertificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(pCertificate, NID_subject_alt_name, pszNames);
    // The signature covers all the fields and extensions above, so it has to come last.
    X509_sign(pCertificate, pKey.get(), EVP_sha256());

    m_strCertificate = ToPem([&](BIO* pOut) { return PEM_write_bio_X509(pOut, pCertificate); });
    m_strKey = ToPem(
        [&](BIO* pOut) { return PEM_write_bio_PrivateKey(pOut, pKey.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

void TestCertificate::Trust(const std::string& strFolder) const
{
    Store(strFolder + '/' + m_strName + ".pem", m_strCertificate);
}

std::string TestCertificate::WriteServerFile() const
{
    const std::string strPath = "/srv/" + m_strName + ".pem";
    Store(strPath, m_strCertificate + m_strKey);
    // Store takes the path without this translation, whereas the caller gets the translated one,
    // as the server process needs it.
    return DeviceFiles::HostPath(strPath);
}
