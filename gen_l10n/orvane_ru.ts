<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиодорожка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автообновление ТВ, фильмов и сериалов раз в 2 дня</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автообновление ТВ, фильмов и сериалов каждый день</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автообновление ТВ, фильмов и сериалов каждый раз</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист нельзя удалить.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист нельзя изменить.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>В ролях</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архив</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Сменить язык</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Текущий пароль неверен</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Нажмите «Да», чтобы удалить плейлист, или «Нет» для отмены.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ устройства</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включить субтитры</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введите M3U</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>Телегид</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Нажмите «Да», чтобы выйти из приложения, или «Нет» для отмены.</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Найти фильм</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>Полная программа</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скрыть категории ТВ</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скрыть категории сериалов</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часовой формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часовой формат</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>Введите адрес, начинающийся с http:// или https://</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>Недавно добавленные фильмы</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>Недавно добавленные сериалы</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>Формат потока ТВ</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Mac-адрес</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>Введите имя</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>Нет архивных передач для показа.</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Нет аудиодорожек или они ещё загружаются</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>Не удалось загрузить каналы из этого плейлиста.</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>Нет информации</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Нет субтитров или они ещё загружаются</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player — универсальный медиаплеер, он не содержит никакого контента или плейлистов.</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player не продаёт плейлисты или подписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Открыть сайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>По дате добавления</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>По номеру</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>По рейтингу</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не удалось изменить пароль родительского аккаунта</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Родительский пароль успешно изменён.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>PIN-код может содержать не более 4 цифр</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Внизу слева</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Внизу справа</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Положение PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Вверху слева</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Вверху справа</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Нажмите «ДА», чтобы остановить воспроизведение, или «НЕТ» для отмены.</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Срок действия плейлиста</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Название плейлиста</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Недавно просмотренные</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продолжить просмотр с последнего места?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Поиск категории</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Выберите цвет фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Выберите цвет субтитров</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>Это была последняя серия сериала.</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Сортировка A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Сортировка Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Остановить воспроизведение?</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>Не удалось сохранить изменение.</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитров</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвет субтитров</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер субтитров</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Дорожка субтитров</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки субтитров</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат времени</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Чтобы добавить плейлисты или управлять ими, введите эти данные на сайте</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Смотреть сезон</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
