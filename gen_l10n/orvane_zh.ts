<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>添加播放列表</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>画面比例</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>每 2 天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>每天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>每次自动更新直播、电影和剧集</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>无法删除演示播放列表。</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>无法编辑演示播放列表。</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>演员</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>回看</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>更改语言</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>当前密码不正确</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>删除播放列表</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>点击“是”删除播放列表，点击“否”取消。</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>设备密钥</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>启用字幕</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>输入 M3U</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>节目指南</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>点击“是”退出应用，点击“否”取消。</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>查找电影</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>完整节目指南</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>隐藏直播分类</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>隐藏剧集分类</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 小时制</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 小时制</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>请输入以 http:// 或 https:// 开头的地址</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>最新添加的电影</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>最新添加的剧集</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>直播频道排序</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>直播流格式</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>电视直播</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Mac 地址</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>没有可显示的回看节目。</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>没有音轨或尚未加载</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>无法从此播放列表加载频道。</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>暂无信息</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>没有字幕或尚未加载</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player 是一款通用媒体播放器，不包含任何内容或播放列表。</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player 不出售播放列表或订阅服务</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>打开网站</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>按添加时间排序</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>按编号排序</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>按评分排序</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>家长账户密码修改失败</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>家长控制</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>家长密码修改成功。</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>请确认新密码</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>密码不一致</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>PIN 码最多只能包含 4 位数字</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>PIP 位置</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>点击“是”停止播放，点击“否”取消。</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>播放列表到期日期</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>播放列表名称</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>最近观看</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>取消收藏</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>是否从上次位置继续播放？</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>继续观看</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>搜索分类</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>季</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>选择字幕颜色</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>这是本剧的最后一集。</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>按 A-Z 排序</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>按 Z-A 排序</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>停止播放？</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>无法保存您的更改。</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>字幕背景</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>字幕颜色</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>字幕大小</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>字幕轨道</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>字幕设置</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>如需添加或管理播放列表，请在网站上使用以下信息</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>预告片</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>观看本季</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
