/*
 * Registers the application tables with the tuning store, each under its title-data key and with
 * AbsentOnError.
 */
#include "tuning/tables/AppTableRegistration.h"

#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AppInformation.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/TitleNews.h"

namespace Harrowind::TQV {

void RegisterAppTables(TuningData& store) {
  store.Register(TuningTable<ABTestNames>("ABTestNames", &ABTestNames::Create).AbsentOnError());
  store.Register(TuningTable<AppDetails>("AppDetails", &AppDetails::Create, "appDetails").AbsentOnError());
  store.Register(TuningTable<AppInformation>("AppInformation", &AppInformation::Create, "appInformation").AbsentOnError());
  store.Register(TuningTable<TitleNews>("TitleNews", &TitleNews::Create, "titleNews").AbsentOnError());
  // The key is "Leaderboards" although the type is LeaderboardsData; the payload is found by the
  // key, so renaming the type must not change it.
  store.Register(TuningTable<LeaderboardsData>("Leaderboards", &LeaderboardsData::Create).AbsentOnError());
  // The stored type is the whole list, not a single NotificationData, so code reading the store
  // must ask for NotificationData::List.
  store.Register(
      TuningTable<NotificationData::List>("LocalNotifications", &NotificationData::Create, "localNotifications").AbsentOnError());
  store.Register(TuningTable<SurveyData>("SurveyData", &SurveyData::Create, "surveyData").AbsentOnError());
}

}  // namespace Harrowind::TQV
