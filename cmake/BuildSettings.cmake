# Addresses and identifiers the game is built with (documented in the README under "Settings").
# Every address is empty by default: an empty address means "unreachable", and nothing is sent.
set(LISSELLE_APP_IDENTITY "lisselle.game" CACHE STRING "App identity the saved progress is bound to")
set(LISSELLE_PROBE_ADDRESS "" CACHE STRING "Address the reachability probe checks")
set(LISSELLE_HOUSE_AD_SERVER "" CACHE STRING "House-advert server (its md.request.php is asked for the banner)")
set(LISSELLE_SITE_ID "5e9c0d7f3a21b8e6c4f0a9d2e7b1c3f8" CACHE STRING "Site identifier sent to the house-advert server")
set(LISSELLE_DEVICE_ID "9d1e6b0c7a3f5e28" CACHE STRING "Device identifier sent to the house-advert server")
set(LISSELLE_STORE_LINK "" CACHE STRING "Store developer-page link")
set(LISSELLE_SOCIAL_LINK "" CACHE STRING "Social-page link (an https address)")
set(LISSELLE_BANNER_UNIT_ID "lisselle-banner" CACHE STRING "Banner advert unit identifier")
set(LISSELLE_FULLSCREEN_UNIT_ID "lisselle-fullscreen" CACHE STRING "Full-screen advert unit identifier")

set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/utils/BuildSettings.cpp PROPERTIES COMPILE_DEFINITIONS
  "LISSELLE_APP_IDENTITY=\"${LISSELLE_APP_IDENTITY}\";LISSELLE_PROBE_ADDRESS=\"${LISSELLE_PROBE_ADDRESS}\";LISSELLE_HOUSE_AD_SERVER=\"${LISSELLE_HOUSE_AD_SERVER}\";LISSELLE_SITE_ID=\"${LISSELLE_SITE_ID}\";LISSELLE_DEVICE_ID=\"${LISSELLE_DEVICE_ID}\";LISSELLE_STORE_LINK=\"${LISSELLE_STORE_LINK}\";LISSELLE_SOCIAL_LINK=\"${LISSELLE_SOCIAL_LINK}\";LISSELLE_BANNER_UNIT_ID=\"${LISSELLE_BANNER_UNIT_ID}\";LISSELLE_FULLSCREEN_UNIT_ID=\"${LISSELLE_FULLSCREEN_UNIT_ID}\"")
