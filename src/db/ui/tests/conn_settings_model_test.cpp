// The connection settings frame's rules: loading and saving, what is shown and drawn as missing,
// the edits, the change warning, and the trial connections against real embedded databases.
#include "db/ui/conn_settings_model.h"

#include "support/conn_test_env.h"

#include <QDir>

#include <functional>
#include <vector>

namespace qarn::db::test {
namespace {

using settings::TDBConnType;

struct Message {
    core::MessageKind kind;
    QString title;
    QString text;
};

class ConnSettingsModelTest : public ConnEnv {
protected:
    void SetUp() override
    {
        ConnEnv::SetUp();
        model = std::make_unique<TConnSettingsModel>(*config);
        model->OnMessage = [this](core::MessageKind kind, const QString& title, const QString& text) {
            messages.push_back({kind, title, text});
        };
        model->OnConfirmChange = [this](const QString& text) {
            asked.push_back(text);
            return answer;
        };
        model->OnBusy = [this](bool on) { busy.push_back(on); };
    }
    void TearDown() override
    {
        model.reset();
        ConnEnv::TearDown();
    }
    settings::TDBLocalSettings& local() { return config->ConnSettings().DBLocal(); }
    settings::TDBRemoteSettings& remote() { return config->ConnSettings().DBRemote(); }
    TConnSettingsValues& v() { return model->Values(); }
    const TConnSettingsView& view() { return model->View(); }

    std::unique_ptr<TConnSettingsModel> model;
    std::vector<Message> messages;
    std::vector<QString> asked;
    std::vector<bool> busy;
    bool answer = true;
};

// --- loading and saving -----------------------------------------------------------------

TEST_F(ConnSettingsModelTest, LoadingFillsTheControlsAndNeverMarksDataChanged)
{
    const QString data = dataDir();
    const QString defaultDB = settings::TBaseDBConnSettings::DefaultClientDBName();
    local().SetClientDB("/old/one.FDB");
    local().SetClientDB("/srv/current.FDB");
    local().ClientDBHistory().append("/old/two.FDB");
    local().SetLocalDBUserName("ALICE");
    local().SetLocalDBPassword("Secret");
    local().SetUseDefaultSupportDir(false);
    local().SetSupportPath("/support/b");
    local().SetSupportPath("/support/a");
    local().Reports() = {true, "host", "/r/LKPReports.FDB", "RU", "RP"};
    config->SetActiveConnection(TDBConnType::dbctRemote);
    remote().SetServer("first");
    remote().SetServer("dbhost");
    remote().SetClientDB("/data/remote.FDB");
    remote().SetClientDBUserName("BOB");
    remote().SetClientDBPassword("pw");
    remote().SetSupportDBsAreLocal(true);
    remote().SetSupportDBServer("supporthost");
    remote().SetSupportPath("/rs/");
    remote().SetSupportDBUserName("CAROL");
    remote().SetSupportDBPassword("spw");

    EXPECT_TRUE(model->Loading()) << "change handling is off until the first load";
    model->LoadSettings();
    EXPECT_FALSE(model->Loading());
    EXPECT_FALSE(model->DataChanged());
    EXPECT_FALSE(model->NotifiedDirChange());

    EXPECT_EQ(v().connType, TDBConnType::dbctRemote);
    EXPECT_EQ(v().localClientDB, "/srv/current.FDB");
    EXPECT_EQ(v().localClientDBList, (QStringList{"/srv/current.FDB", "/old/one.FDB", "/old/two.FDB", defaultDB}))
        << "current first, the default client database appended";
    EXPECT_EQ(v().localUserName, "ALICE");
    EXPECT_EQ(v().localPassword, "Secret");
    EXPECT_TRUE(v().useCustomSupportDir);
    EXPECT_EQ(v().localSupportDir, "/support/a/");
    EXPECT_EQ(v().localSupportDirList, (QStringList{"/support/a/", "/support/b/", data}))
        << "the existing program-data folder follows the history";
    EXPECT_TRUE(v().custom[ccReports].use);
    EXPECT_EQ(v().custom[ccReports].pathDBName, "/r/LKPReports.FDB");
    EXPECT_EQ(v().custom[ccReports].password, "RP");
    EXPECT_FALSE(v().custom[ccPension].use);

    EXPECT_EQ(v().remoteServer, "dbhost");
    EXPECT_EQ(v().remoteServerList, (QStringList{"dbhost", "first"}));
    EXPECT_EQ(v().remoteClientDB, "/data/remote.FDB");
    EXPECT_EQ(v().remoteClientDBList.value(0), "/data/remote.FDB");
    EXPECT_EQ(v().remoteUserName, "BOB");
    EXPECT_EQ(v().remotePassword, "pw");
    EXPECT_TRUE(v().supportDBsAreLocal);
    EXPECT_EQ(v().supportServer, "supporthost");
    EXPECT_EQ(v().remoteSupportDir, "/rs/");
    EXPECT_EQ(v().supportUserName, "CAROL");
    EXPECT_EQ(v().supportPassword, "spw");

    EXPECT_TRUE(view().remoteGroupVisible);
    EXPECT_FALSE(view().localGroupVisible);
}

TEST_F(ConnSettingsModelTest, LoadingWithoutAnExistingDataFolderLeavesItOutOfTheSupportList)
{
    local().SetUseDefaultSupportDir(false);
    local().SetSupportPath("/support/a");
    model->LoadSettings();
    EXPECT_EQ(v().localSupportDirList, QStringList{"/support/a/"});
    EXPECT_EQ(v().localClientDBList, QStringList{settings::TBaseDBConnSettings::DefaultClientDBName()})
        << "the default client database appears once although it is also the current one";
}

TEST_F(ConnSettingsModelTest, SavingWritesEveryFieldNotifiesOnceAndClearsDataChanged)
{
    int notified = 0;
    config->RegisterForDataPathChanged(this, [&](void*) { ++notified; });
    model->LoadSettings();

    v().connType = TDBConnType::dbctRemote;
    v().localClientDB = "/new/local.FDB";
    v().localUserName = "LU";
    v().localPassword = "LP";
    v().useCustomSupportDir = true;
    v().localSupportDir = "/new/support";
    v().custom[ccPension] = {true, "ps", "/p/plans.FDB", "PU", "PP"};
    v().custom[ccLanguages] = {true, "ls", "/l/LKPLanguages.FDB", "LGU", "LGP"};
    v().remoteServer = "server1";
    v().remoteClientDB = "/srv/remote.FDB";
    v().remoteUserName = "RU";
    v().remotePassword = "RP";
    v().supportDBsAreLocal = true;
    v().supportServer = "sup";
    v().supportUserName = "SU";
    v().supportPassword = "SP";
    v().remoteSupportDir = "/srv/support";
    model->FieldEdited();
    ASSERT_TRUE(model->DataChanged());

    model->SaveSettings();
    EXPECT_FALSE(model->DataChanged());
    EXPECT_EQ(notified, 1) << "one notification for the whole save";
    EXPECT_EQ(config->ActiveConnection(), TDBConnType::dbctRemote);
    EXPECT_EQ(local().ClientDB(), "/new/local.FDB");
    EXPECT_EQ(local().ClientDBHistory().value(0), "/new/local.FDB");
    EXPECT_EQ(local().LocalDBUserName(), "LU");
    EXPECT_EQ(local().LocalDBPassword(), "LP");
    EXPECT_FALSE(local().UseDefaultSupportDir());
    EXPECT_EQ(local().SupportPath(), "/new/support/");
    EXPECT_TRUE(local().Pension().Use);
    EXPECT_EQ(local().Pension().PathDBName, "/p/plans.FDB");
    EXPECT_EQ(local().Pension().Password, "PP");
    EXPECT_TRUE(local().Languages().Use);
    EXPECT_EQ(local().Languages().UserName, "LGU");
    EXPECT_FALSE(local().Reports().Use);
    EXPECT_EQ(remote().Server(), "server1");
    EXPECT_EQ(remote().ClientDB(), "/srv/remote.FDB");
    EXPECT_EQ(remote().ClientDBUserName(), "RU");
    EXPECT_EQ(remote().ClientDBPassword(), "RP");
    EXPECT_TRUE(remote().SupportDBsAreLocal());
    EXPECT_EQ(remote().SupportDBServer(), "sup");
    EXPECT_EQ(remote().SupportDBUserName(), "SU");
    EXPECT_EQ(remote().SupportDBPassword(), "SP");
    EXPECT_EQ(remote().SupportPath(), "/srv/support/");

    // Passwords reach the registry only as keyring entries.
    config->SaveSettings();
    bool inKeyring = false;
    for (const auto& [key, value] : vault.entries)
        inKeyring = inKeyring || value == "LP";
    EXPECT_TRUE(inKeyring);

    notified = 0;
    model->SaveSettings();
    EXPECT_EQ(notified, 0) << "saving unchanged values notifies nobody";
    config->UnregisterForDataPathChanged(this);
}

// Saving goes through the settings' setters for the custom connections too, so that a change of
// one of them alone reaches the listeners.
TEST_F(ConnSettingsModelTest, SavingOnlyACustomConnectionNotifiesTheListeners)
{
    int notified = 0;
    config->RegisterForDataPathChanged(this, [&](void*) { ++notified; });
    model->LoadSettings();
    v().custom[ccReports] = {true, "", "/r/LKPReports.FDB", "RU", "RP"};
    model->FieldEdited();
    model->SaveSettings();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(local().Reports().PathDBName, "/r/LKPReports.FDB");
    config->UnregisterForDataPathChanged(this);
}

TEST_F(ConnSettingsModelTest, EditsWithoutSavingLeaveTheSettingsAlone)
{
    model->LoadSettings();
    const QString stored = local().ClientDB();
    v().localClientDB = tmp.filePath("elsewhere.FDB");
    model->BoxTextChanged(TConnBox::cbLocalClientDB);
    model->BoxEdited(TConnBox::cbLocalClientDB);
    v().localPassword = "typed";
    model->FieldEdited();
    model->RunViaCode();
    EXPECT_EQ(local().ClientDB(), stored);
    EXPECT_EQ(local().LocalDBPassword(), settings::DefaultAdminPassword());
}

// --- what is shown -------------------------------------------------------------------------

TEST_F(ConnSettingsModelTest, MissingFilesAndFoldersAreDrawnRed)
{
    const QString dir = folder("db");
    makeDatabase(dir + "client.FDB");
    model->LoadSettings();
    struct Case {
        const char* name;
        QString clientDB;
        QString supportDir;
        bool clientMissing;
        bool supportMissing;
    } cases[] = {
        {"both exist", dir + "client.FDB", dir, false, false},
        {"client file missing", dir + "nothere.FDB", dir, true, false},
        {"client names a folder", dir, dir, true, false},
        {"support folder missing", dir + "client.FDB", dir + "gone/", false, true},
        {"both empty", "", "", true, true},
    };
    for (const Case& c : cases) {
        v().localClientDB = c.clientDB;
        v().localSupportDir = c.supportDir;
        model->UpdateControls();
        EXPECT_EQ(view().localClientDBMissing, c.clientMissing) << c.name;
        EXPECT_EQ(view().localSupportDirMissing, c.supportMissing) << c.name;
    }
}

TEST_F(ConnSettingsModelTest, GroupsAndFieldsFollowTheChoices)
{
    model->LoadSettings();
    struct Case {
        TDBConnType type;
        bool supportLocal;
        bool customDir;
        bool overrideSwitch;
    } cases[] = {
        {TDBConnType::dbctLocal, false, false, false},
        {TDBConnType::dbctLocal, true, true, true},
        {TDBConnType::dbctRemote, true, false, true},
        {TDBConnType::dbctRemote, false, true, false},
    };
    for (const Case& c : cases) {
        core::SetCmdLineParams(c.overrideSwitch ? QStringList{"/DB:/x.FDB", "/SupportPath:/y"} : QStringList{});
        config->ConfigClientDBConn();
        config->ConfigSupportConn(settings::TQARNDBConnType::tdbctReports, "LKPReports.FDB");
        model->ConnTypeChosen(c.type);
        v().supportDBsAreLocal = c.supportLocal;
        v().useCustomSupportDir = c.customDir;
        model->CheckClicked();
        const bool isLocal = c.type == TDBConnType::dbctLocal;
        EXPECT_EQ(view().localGroupVisible, isLocal);
        EXPECT_EQ(view().remoteGroupVisible, !isLocal);
        EXPECT_EQ(view().supportServerVisible, !c.supportLocal);
        EXPECT_EQ(view().customSupportDirVisible, c.customDir);
        EXPECT_EQ(view().overrideWarningVisible, c.overrideSwitch);
        EXPECT_EQ(view().supportOverrideWarningVisible, c.overrideSwitch);
    }
}

TEST_F(ConnSettingsModelTest, SetSupportDirToDefaultNeedsACompleteDataFolderThatDiffers)
{
    struct Case {
        const char* name;
        bool makeFolder;
        QStringList files;
        std::function<QString(const QString& data)> typed;
        bool enabled;
    } cases[] = {
        {"no data folder", false, {}, [](const QString&) { return QString("/elsewhere/"); }, false},
        {"reports missing", true, {"AssetAllocation.FDB"}, [](const QString&) { return QString("/elsewhere/"); }, false},
        {"allocation missing", true, {"LKPReports.FDB"}, [](const QString&) { return QString("/elsewhere/"); }, false},
        {"complete, elsewhere typed",
         true,
         {"AssetAllocation.FDB", "LKPReports.FDB"},
         [](const QString&) { return QString("/elsewhere/"); },
         true},
        {"complete, the same folder typed without delimiter",
         true,
         {"AssetAllocation.FDB", "LKPReports.FDB"},
         [](const QString& d) { return d.chopped(1); },
         false},
        // Letter case tells folders apart here.
        {"complete, the folder's name typed in other case",
         true,
         {"AssetAllocation.FDB", "LKPReports.FDB"},
         [](const QString& d) { return d.toUpper(); },
         true},
    };
    for (const Case& c : cases) {
        QDir(core::GetProgramDataDir()).removeRecursively();
        if (c.makeFolder)
            dataDir();
        for (const QString& f : c.files)
            touch(core::GetProgramDataDir() + f);
        model->LoadSettings();
        v().localSupportDir = c.typed(core::GetProgramDataDir());
        model->UpdateControls();
        EXPECT_EQ(view().setSupportDirDefaultEnabled, c.enabled) << c.name;
    }
    model->SetSupportDirToDefault();
    EXPECT_EQ(v().localSupportDir, core::GetProgramDataDir());
    EXPECT_FALSE(view().setSupportDirDefaultEnabled) << "the default is now typed";
}

TEST_F(ConnSettingsModelTest, CustomConnectionsOnlyInDebugMode)
{
    struct Case {
        QStringList switches;
        bool use[ccCount];
        bool groups;
        bool fields[ccCount];
    } cases[] = {
        {{}, {true, true, true}, false, {false, false, false}},
        {{"/debug"}, {false, false, false}, true, {false, false, false}},
        {{"/DEBUG"}, {true, false, true}, true, {true, false, true}},
    };
    for (const Case& c : cases) {
        core::SetCmdLineParams(c.switches);
        model->LoadSettings();
        for (int i = 0; i < ccCount; ++i)
            v().custom[i].use = c.use[i];
        model->CheckClicked();
        EXPECT_EQ(view().customGroupsVisible, c.groups) << c.switches.join(' ').toStdString();
        for (int i = 0; i < ccCount; ++i)
            EXPECT_EQ(view().customFieldsVisible[i], c.fields[i]) << i;
    }
}

// --- edits -------------------------------------------------------------------------------

TEST_F(ConnSettingsModelTest, EditsMarkDataChangedAndPutTheTextFirst)
{
    struct Case {
        const char* name;
        std::function<void(TConnSettingsModel&)> edit;
        bool marks;
    } cases[] = {
        {"leaving the server box",
         [](TConnSettingsModel& m) {
             m.Values().remoteServer = "new";
             m.BoxEdited(TConnBox::cbRemoteServer);
         },
         true},
        {"leaving a password", [](TConnSettingsModel& m) { m.FieldEdited(); }, true},
        {"a check box", [](TConnSettingsModel& m) { m.CheckClicked(); }, true},
        {"via code", [](TConnSettingsModel& m) { m.RunViaCode(); }, true},
        {"choosing the type", [](TConnSettingsModel& m) { m.ConnTypeChosen(TDBConnType::dbctRemote); }, false},
        {"typing in the server box", [](TConnSettingsModel& m) { m.BoxTextChanged(TConnBox::cbRemoteServer); }, false},
    };
    for (const Case& c : cases) {
        model->LoadSettings();
        c.edit(*model);
        EXPECT_EQ(model->DataChanged(), c.marks) << c.name;
    }

    remote().SetServer("a");
    remote().SetServer("b");
    model->LoadSettings();
    v().remoteServer = "A";
    model->BoxEdited(TConnBox::cbRemoteServer);
    EXPECT_EQ(v().remoteServerList, (QStringList{"A", "b"})) << "moved to the front without a duplicate";
    v().remoteServer = "c";
    model->BoxEdited(TConnBox::cbRemoteServer);
    EXPECT_EQ(v().remoteServerList, (QStringList{"c", "A", "b"}));
}

TEST_F(ConnSettingsModelTest, TypingAClientDatabaseRefillsTheListByMask)
{
    const QString dir = folder("many");
    for (int i = 0; i < 25; ++i)
        touch(dir + QString("c%1.FDB").arg(i, 2, 10, QChar('0')));
    touch(dir + "notes.txt");
    const QString few = folder("few");
    touch(few + "a.FDB");
    touch(few + "b.fdb");
    touch(few + ".hidden.FDB");
    touch(few + "readme.txt");
    QDir().mkpath(few + "sub");
    const QString defaultDB = settings::TBaseDBConnSettings::DefaultClientDBName();

    model->LoadSettings();
    v().localClientDB = dir;
    model->BoxTextChanged(TConnBox::cbLocalClientDB);
    ASSERT_EQ(v().localClientDBList.size(), 21) << "20 entries and the default database";
    EXPECT_EQ(v().localClientDBList.first(), dir + "c00.FDB");
    EXPECT_EQ(v().localClientDBList.at(19), dir + "c19.FDB");
    EXPECT_EQ(v().localClientDBList.last(), defaultDB);

    v().localClientDB = few;
    model->BoxTextChanged(TConnBox::cbLocalClientDB);
    EXPECT_EQ(v().localClientDBList, (QStringList{few + "a.FDB", few + "b.fdb", few + "sub", defaultDB}))
        << "files by the mask, then the sub-folders, then the default";

    v().localClientDB = few + "a";
    model->BoxTextChanged(TConnBox::cbLocalClientDB);
    EXPECT_EQ(v().localClientDBList, (QStringList{few + "a.FDB", few + "sub", defaultDB}))
        << "a typed name start, then the folder's sub-folders";

    // The remote client-database box refills the local list from the local text too.
    v().localClientDB = few + "b";
    v().remoteClientDB = "/remote.FDB";
    model->BoxTextChanged(TConnBox::cbRemoteClientDB);
    EXPECT_EQ(v().localClientDBList, (QStringList{few + "b.fdb", few + "sub", defaultDB}));

    // The local support box only gains the program-data folder.
    const QStringList before = v().localClientDBList;
    v().localSupportDir = "/x";
    model->BoxTextChanged(TConnBox::cbLocalSupportDir);
    EXPECT_EQ(v().localClientDBList, before);
    EXPECT_TRUE(v().localSupportDirList.contains(core::GetProgramDataDir()));
}

TEST_F(ConnSettingsModelTest, BeforeTheFirstLoadTextChangesDoNothing)
{
    model->SetShowConfimChangeMsg(true);
    v().localClientDB = folder("x");
    EXPECT_TRUE(model->BoxTextChanged(TConnBox::cbLocalClientDB));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(v().localClientDBList.isEmpty());
}

TEST_F(ConnSettingsModelTest, ViaCodeAssignsDefaultsWithoutTheChangeHandling)
{
    model->SetShowConfimChangeMsg(true);
    model->LoadSettings();
    v().localUserName = "someone";
    v().localPassword = "x";
    EXPECT_EQ(model->ViaCodeAction(), TViaCodeAction::vcaUserNamePassword) << "the initial action";
    model->RunViaCode();
    EXPECT_EQ(v().localUserName, "SYSDBA");
    EXPECT_EQ(v().localPassword, settings::DefaultAdminPassword());

    v().localClientDB = "/somewhere/else.FDB";
    const QStringList list = v().localClientDBList;
    model->SetViaCodeAction(TViaCodeAction::vcaClientDatabase);
    model->RunViaCode();
    EXPECT_EQ(v().localClientDB, settings::TBaseDBConnSettings::DefaultClientDBName());
    EXPECT_EQ(v().localClientDBList, list) << "no refill";
    EXPECT_TRUE(asked.empty()) << "no change warning";
    EXPECT_EQ(v().localUserName, "SYSDBA") << "the client-database action leaves the login";
}

TEST_F(ConnSettingsModelTest, ChangeWarningOnlyWhenSwitchedOnAndUntilAnsweredYes)
{
    struct Case {
        const char* name;
        bool show;
        bool answer;
        TConnBox box;
        int askedCount;
        bool accepted;
    } cases[] = {
        {"off: never asked", false, false, TConnBox::cbLocalClientDB, 0, true},
        {"local client, No", true, false, TConnBox::cbLocalClientDB, 1, false},
        {"local client, Yes", true, true, TConnBox::cbLocalClientDB, 1, true},
        {"remote client, No", true, false, TConnBox::cbRemoteClientDB, 1, false},
        {"remote support, No", true, false, TConnBox::cbRemoteSupportDir, 1, false},
        {"server box: no warning", true, false, TConnBox::cbRemoteServer, 0, true},
        {"local support box: no warning", true, false, TConnBox::cbLocalSupportDir, 0, true},
    };
    local().SetClientDB("/stored/local.FDB");
    remote().SetClientDB("/stored/remote.FDB");
    remote().SetSupportPath("/stored/support");
    for (const Case& c : cases) {
        asked.clear();
        answer = c.answer;
        model->SetShowConfimChangeMsg(c.show);
        model->LoadSettings();
        v().localClientDB = "/typed/local.FDB";
        v().remoteClientDB = "/typed/remote.FDB";
        v().remoteSupportDir = "/typed/support/";
        v().remoteServer = "typed";
        v().localSupportDir = "/typed/ls/";
        EXPECT_EQ(model->BoxTextChanged(c.box), c.accepted) << c.name;
        ASSERT_EQ(static_cast<int>(asked.size()), c.askedCount) << c.name;
        if (c.askedCount)
            EXPECT_EQ(asked.front(), "Changing path and/or file name value(s) will close all the current open windows. Continue?");
        EXPECT_EQ(model->NotifiedDirChange(), c.askedCount == 1 && c.answer) << c.name;
        // No puts the stored value back into the box that was changed.
        EXPECT_EQ(v().localClientDB, !c.accepted && c.box == TConnBox::cbLocalClientDB ? "/stored/local.FDB" : "/typed/local.FDB")
            << c.name;
        EXPECT_EQ(v().remoteClientDB, !c.accepted && c.box == TConnBox::cbRemoteClientDB ? "/stored/remote.FDB" : "/typed/remote.FDB")
            << c.name;
        EXPECT_EQ(v().remoteSupportDir, !c.accepted && c.box == TConnBox::cbRemoteSupportDir ? "/stored/support/" : "/typed/support/")
            << c.name;
    }

    // Yes is remembered until the next load.
    asked.clear();
    answer = true;
    model->SetShowConfimChangeMsg(true);
    model->LoadSettings();
    model->BoxTextChanged(TConnBox::cbLocalClientDB);
    model->BoxTextChanged(TConnBox::cbRemoteClientDB);
    EXPECT_EQ(asked.size(), 1u);
    model->LoadSettings();
    model->BoxTextChanged(TConnBox::cbLocalClientDB);
    EXPECT_EQ(asked.size(), 2u);

    // A file chosen in the dialog after No stays out of the box and out of its list.
    answer = false;
    model->LoadSettings();
    model->BoxChosen(TConnBox::cbLocalClientDB, "/chosen/file.FDB");
    EXPECT_EQ(v().localClientDB, "/stored/local.FDB");
    EXPECT_FALSE(v().localClientDBList.contains("/chosen/file.FDB"));
    EXPECT_FALSE(model->DataChanged());
}

TEST_F(ConnSettingsModelTest, FileDialogOpensInTheClientDatabaseFolderElseTheSupportFolder)
{
    const QString dir = folder("dbs");
    model->LoadSettings();
    v().localSupportDir = "/support/";
    v().localClientDB = dir + "missing.FDB";
    EXPECT_EQ(model->FileDialogFolder() + '/', dir);
    v().localClientDB = "/no/such/folder/x.FDB";
    EXPECT_EQ(model->FileDialogFolder(), "/support/");
    v().localClientDB = "";
    EXPECT_EQ(model->FileDialogFolder(), "/support/");

    model->BoxChosen(TConnBox::cbLocalClientDB, dir + "picked.FDB");
    EXPECT_EQ(v().localClientDB, dir + "picked.FDB");
    EXPECT_EQ(v().localClientDBList.first(), dir + "picked.FDB");
    EXPECT_TRUE(model->DataChanged());
}

// --- trial connections ------------------------------------------------------------------

class ConnSettingsTestConnections : public ConnSettingsModelTest {
protected:
    void SetUp() override
    {
        ConnSettingsModelTest::SetUp();
        db = folder("db");
        makeDatabase(db + "client.FDB");
        support = folder("support");
        makeDatabase(support + "LKPReports.FDB", 3);
        model->LoadSettings();
        v().localClientDB = db + "client.FDB";
        v().localUserName = "SYSDBA";
        v().localPassword = "masterkey";
        v().useCustomSupportDir = true;
        v().localSupportDir = support;
    }
    void expectSettingsUntouched()
    {
        EXPECT_EQ(local().ClientDB(), settings::TBaseDBConnSettings::DefaultClientDBName());
        EXPECT_TRUE(local().UseDefaultSupportDir());
        EXPECT_EQ(remote().Server(), "");
        EXPECT_EQ(FBConnLibConfig().ClientDBLibFileType(), TFBLibFileType::flft12);
        EXPECT_TRUE(FBConnLibConfig().AllowSave());
    }
    QString db, support;
};

TEST_F(ConnSettingsTestConnections, LocalDatabasesThatOpenAreReportedSuccessful)
{
    EXPECT_TRUE(model->TestLocal());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, core::MessageKind::Information);
    EXPECT_EQ(messages[0].title, "Connections Successful");
    EXPECT_EQ(messages[0].text, "The local client and support databases were opened: these connection settings work.");
    EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false})) << "the hourglass around each attempt";
    expectSettingsUntouched();
}

TEST_F(ConnSettingsTestConnections, LocalTestUsesTheDefaultSupportFolderUnlessTheCustomOneIsTicked)
{
    v().useCustomSupportDir = false;
    EXPECT_FALSE(model->TestLocal()) << "the program-data folder holds no reports database";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Unable to Connect to Local Support Database");

    messages.clear();
    makeDatabase(dataDir() + "LKPReports.FDB", 3);
    v().localSupportDir = "/not/used/";
    EXPECT_TRUE(model->TestLocal());
    EXPECT_EQ(messages.back().title, "Connections Successful");
}

TEST_F(ConnSettingsTestConnections, AMissingClientDatabaseIsReportedAndStopsTheTest)
{
    v().localClientDB = db + "missing.FDB";
    model->UpdateControls();
    EXPECT_TRUE(view().localClientDBMissing);
    EXPECT_FALSE(model->TestLocal());
    ASSERT_EQ(messages.size(), 1u) << "the support databases are not tried";
    EXPECT_EQ(messages[0].kind, core::MessageKind::Error);
    EXPECT_EQ(messages[0].title, "Unable to Connect to Local Client Database");
    // The program's own words, then the engine's; no exception and no class name.
    const QString prefix = "The client database could not be opened.\r\n\r\n";
    ASSERT_TRUE(messages[0].text.startsWith(prefix)) << messages[0].text.toStdString();
    const QString error = messages[0].text.mid(prefix.size());
    for (const char* inner : {"exception", "EDBServerError", "["})
        EXPECT_FALSE(messages[0].text.contains(QLatin1String(inner))) << messages[0].text.toStdString();
    TDBAccess access;
    access.TestConnection({}, 0, db + "missing.FDB", "SYSDBA", "masterkey");
    EXPECT_EQ(error, access.TestError()) << "the trial's own error text";
    expectSettingsUntouched();
}

TEST_F(ConnSettingsTestConnections, AMissingSupportDatabaseNamesTheReportsFile)
{
    QFile::remove(support + "LKPReports.FDB");
    EXPECT_FALSE(model->TestLocal());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, core::MessageKind::Error);
    EXPECT_EQ(messages[0].title, "Unable to Connect to Local Support Database");
    const QString prefix = QStringLiteral("The support database \"%1LKPReports.FDB\" could not be opened.\r\n\r\n").arg(support);
    EXPECT_TRUE(messages[0].text.startsWith(prefix)) << messages[0].text.toStdString();
    for (const char* inner : {"exception", "EDBServerError", "["})
        EXPECT_FALSE(messages[0].text.contains(QLatin1String(inner))) << messages[0].text.toStdString();
    EXPECT_GT(messages[0].text.size(), prefix.size() + 20) << "the engine's message is included";
}

TEST_F(ConnSettingsTestConnections, RemoteTestWithSupportFilesOnThisMachine)
{
    v().remoteServer = "";
    v().remoteClientDB = db + "client.FDB";
    v().remoteUserName = "SYSDBA";
    v().remotePassword = "masterkey";
    v().supportDBsAreLocal = true;
    v().supportServer = "unreachable.invalid";
    v().remoteSupportDir = support;
    v().supportUserName = "SYSDBA";
    v().supportPassword = "masterkey";
    EXPECT_TRUE(model->TestRemote());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Connections Successful");
    EXPECT_EQ(messages[0].text, "The remote client database and the support databases were opened: these connection settings work.");

    messages.clear();
    v().remoteClientDB = db + "gone.FDB";
    EXPECT_FALSE(model->TestRemote());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Unable to Connect to Remote Client Database");
    EXPECT_TRUE(messages[0].text.startsWith("The client database could not be opened.")) << messages[0].text.toStdString();

    messages.clear();
    v().remoteClientDB = db + "client.FDB";
    v().remoteSupportDir = folder("empty");
    EXPECT_FALSE(model->TestRemote());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Unable to Connect to Remote Support Database");
    expectSettingsUntouched();
}

} // namespace
} // namespace qarn::db::test
