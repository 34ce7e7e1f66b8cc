"""Texts of the dictionary "Default" in the seven languages, and remarks of the
asset tables.  Each line of TEXTS is: key | English | ChineseSimplified |
ChineseTraditional | French | German | Japanese | PortugueseBrazil."""

import xml.sax.saxutils

LANGUAGES = ["English", "ChineseSimplified", "ChineseTraditional", "French", "German", "Japanese",
             "PortugueseBrazil"]

FORM_REMARKS = {
    "GameForm": "main game screen", "BurgerForm": "burger upgrade dialog", "LevelUpForm": "level-up reward",
    "TipMessageForm": "short tip", "OfflineEarning": "offline earnings", "SwitchScene": "scene list",
    "ShopForm": "shop", "SettingForm": "settings and language", "ReviewForm": "rating",
    "TaskForm": "tasks", "AdEarningForm": "video income boost", "LoadingForm": "loading",
    "NewGiftForm": "new-player gift", "AchievementForm": "achievements", "BossForm": "boss challenge",
    "PauseForm": "pause", "BossShowForm": "final boss introduction", "CollectionForm": "boss collection",
}
SOUND_REMARKS = {
    "GotDiamond": "diamonds gained", "GotCoin": "burger paid", "MakingTimeChanged": "burger at max level",
    "MaterialUnlock": "new topping", "ButtonTap": "button", "FormOpen": "dialog opens",
    "SceneUnlcok": "scene unlocked", "LevelUp": "player level up", "PSCUpgrade": "upgrade milestone",
    "WorkStationUnlock": "station opens", "TaskCoin": "coins counted",
}

TEXTS = r"""
WorkTable_Locked|Opens at Lv.{[Int]}|Lv.{[Int]}开放|Lv.{[Int]}開放|Ouvre au niv. {[Int]}|Ab Lv.{[Int]}|Lv.{[Int]}で解放|Abre no Nv.{[Int]}
WorkTable_Open|Tap to open!|点击开放！|點擊開放！|Touchez pour ouvrir !|Tippen zum Öffnen!|タップで解放！|Toque para abrir!
Level_Level|Level {[Int]}|等级 {[Int]}|等級 {[Int]}|Niveau {[Int]}|Level {[Int]}|レベル {[Int]}|Nível {[Int]}
Level_LV|Lv.{[Int]}|Lv.{[Int]}|Lv.{[Int]}|Niv.{[Int]}|Lv.{[Int]}|Lv.{[Int]}|Nv.{[Int]}
Star_Rank|Next star at Lv.{[Int]}|Lv.{[Int]}获得下一颗星|Lv.{[Int]}獲得下一顆星|Étoile suivante au niv. {[Int]}|Nächster Stern bei Lv.{[Int]}|Lv.{[Int]}で次の星|Próxima estrela no Nv.{[Int]}
Burger_Max|Top level reached!|已达最高等级！|已達最高等級！|Niveau max atteint !|Höchststufe erreicht!|最高レベル到達！|Nível máximo!
Upgrade_Golden|Golden {[Int]}%|金汉堡 {[Int]}%|金漢堡 {[Int]}%|Doré {[Int]} %|Gold {[Int]} %|ゴールド {[Int]}%|Dourado {[Int]}%
Upgrade_Spacing|Spacing {[Int]}|间距 {[Int]}|間距 {[Int]}|Écart {[Int]}|Abstand {[Int]}|間隔 {[Int]}|Espaço {[Int]}
Upgrade_Customer_Min|{[Decimal]} guests/min|每分钟 {[Decimal]} 位客人|每分鐘 {[Decimal]} 位客人|{[Decimal]} clients/min|{[Decimal]} Gäste/Min.|毎分 {[Decimal]} 人|{[Decimal]} clientes/min
Upgrade_Seat|{[Int]} seats|{[Int]} 个座位|{[Int]} 個座位|{[Int]} places|{[Int]} Plätze|席数 {[Int]}|{[Int]} lugares
Upgrade_Price|Price|价格|價格|Prix|Preis|価格|Preço
Upgrade_Speed|Speed|速度|速度|Vitesse|Tempo|スピード|Velocidade
Upgrade_Customer|Guests|客流|客流|Clients|Gäste|お客さん|Clientes
Shop_Tips_RemoveAD|Ads are gone. Enjoy!|广告已移除，尽情享受！|廣告已移除，盡情享受！|Plus de pubs. Bon appétit !|Keine Werbung mehr. Viel Spaß!|広告を削除しました！|Sem anúncios. Aproveite!
Shop_Tips_Lobby|The lobby manager is on duty!|大堂经理上岗啦！|大堂經理上崗啦！|Le gérant de salle est là !|Der Saalchef ist im Dienst!|ホールマネージャー着任！|O gerente do salão chegou!
Shop_Tips_Duty|The night manager is on duty!|夜班经理上岗啦！|夜班經理上崗啦！|Le gérant de nuit est là !|Der Nachtchef ist im Dienst!|夜間マネージャー着任！|O gerente noturno chegou!
Shop_Tips_Earning|Income x{[0:Int]} for {[1:Int]} min!|{[1:Int]}分钟内收入x{[0:Int]}！|{[1:Int]}分鐘內收入x{[0:Int]}！|Revenus x{[0:Int]} pendant {[1:Int]} min !|Einnahmen x{[0:Int]} für {[1:Int]} Min.!|{[1:Int]}分間 収入x{[0:Int]}！|Renda x{[0:Int]} por {[1:Int]} min!
Shop_Tips_SuperBurger|Super burgers: {[Int]} per round!|超级汉堡：每轮{[Int]}个！|超級漢堡：每輪{[Int]}個！|Super burgers : {[Int]} par tournée !|Superburger: {[Int]} pro Runde!|スーパーバーガー：1回{[Int]}個！|Super burgers: {[Int]} por rodada!
Shop_Tips_Vip|VIPs now order {[Int]} each!|VIP每站点{[Int]}个汉堡！|VIP每站點{[Int]}個漢堡！|Les VIP commandent {[Int]} chacun !|VIPs bestellen jetzt je {[Int]}!|VIPの注文が{[Int]}個に！|VIPs pedem {[Int]} cada!
Shop_Income|Income x{[Int]}|收入x{[Int]}|收入x{[Int]}|Revenus x{[Int]}|Einnahmen x{[Int]}|収入x{[Int]}|Renda x{[Int]}
Tips_NotEnoughDiamonds|Not enough diamonds|钻石不足|鑽石不足|Pas assez de diamants|Nicht genug Diamanten|ダイヤが足りません|Diamantes insuficientes
Tips_NotEnoughCoins|Not enough coins|金币不足|金幣不足|Pas assez de pièces|Nicht genug Münzen|コインが足りません|Moedas insuficientes
Tips_UnAdvertisement|No video right now. Try again later!|暂无视频，请稍后再试！|暫無影片，請稍後再試！|Pas de vidéo pour l'instant. Réessayez plus tard !|Gerade kein Video. Versuch es später!|動画がありません。後でお試しください|Sem vídeo agora. Tente mais tarde!
Achieve_Complete|Completed!|已完成！|已完成！|Terminé !|Geschafft!|達成！|Concluído!
Task_Label_Player|Level|等级|等級|Niveau|Level|レベル|Nível
Task_Label_Upgrade|Upgrade|升级|升級|Amélioration|Upgrade|強化|Melhoria
Task_Label_Burger|Burger|汉堡|漢堡|Burger|Burger|バーガー|Burger
Task_Label_Special|Special|特别|特別|Spécial|Spezial|スペシャル|Especial
Button_Claim|Claim|领取|領取|Récupérer|Abholen|受け取る|Pegar
Status|Progress|进度|進度|Progression|Fortschritt|進行状況|Progresso
Setting_Sound|Sound|音效|音效|Sons|Sound|効果音|Som
Setting_Music|Music|音乐|音樂|Musique|Musik|音楽|Música
Button_On|On|开|開|Oui|An|オン|Lig.
Button_Off|Off|关|關|Non|Aus|オフ|Desl.
Title_Setting|Settings|设置|設定|Réglages|Einstellungen|設定|Configurações
Button_Change|Change|更改|更改|Changer|Ändern|変更|Mudar
English|English|English|English|English|English|English|English
ChineseSimplified|简体中文|简体中文|简体中文|简体中文|简体中文|简体中文|简体中文
ChineseTraditional|繁體中文|繁體中文|繁體中文|繁體中文|繁體中文|繁體中文|繁體中文
French|Français|Français|Français|Français|Français|Français|Français
German|Deutsch|Deutsch|Deutsch|Deutsch|Deutsch|Deutsch|Deutsch
Japanese|日本語|日本語|日本語|日本語|日本語|日本語|日本語
PortugueseBrazil|Português (Brasil)|Português (Brasil)|Português (Brasil)|Português (Brasil)|Português (Brasil)|Português (Brasil)|Português (Brasil)
Income_Des|Each video adds {[Int]} s of double income.|每看一次视频，双倍收入增加{[Int]}秒。|每看一次影片，雙倍收入增加{[Int]}秒。|Chaque vidéo ajoute {[Int]} s de revenus doublés.|Jedes Video bringt {[Int]} s doppelte Einnahmen.|動画1本で収入2倍が{[Int]}秒延長。|Cada vídeo dá {[Int]} s de renda dobrada.
Push_FreeGems|Free diamonds are waiting for you!|免费钻石等你来拿！|免費鑽石等你來拿！|Des diamants gratuits vous attendent !|Gratis-Diamanten warten auf dich!|無料ダイヤが待っています！|Diamantes grátis esperando por você!
Push_2Hours|Your restaurant has piled up coins!|你的餐厅攒了好多金币！|你的餐廳攢了好多金幣！|Votre restaurant a amassé des pièces !|Dein Restaurant hat Münzen gesammelt!|お店にコインがたまっています！|Seu restaurante juntou moedas!
Push_24Hours|Your guests miss you. Come back!|客人们想你了，快回来！|客人們想你了，快回來！|Vos clients vous attendent. Revenez !|Deine Gäste vermissen dich. Komm zurück!|お客さんが待っています！|Seus clientes sentem sua falta. Volte!
Push_48Hours|The grill is getting cold. Fire it up!|烤炉快凉了，快来开火！|烤爐快涼了，快來開火！|Le grill refroidit. Rallumez-le !|Der Grill wird kalt. Heiz ihn an!|グリルが冷めちゃう！急いで！|A chapa está esfriando. Volte já!
Scene_Name_Stage1|Corner Diner|街角餐馆|街角餐館|Snack du coin|Eckimbiss|街角ダイナー|Lanchonete da Esquina
Scene_Name_Stage2|Seaside Grill|海滨烧烤|海濱燒烤|Grill de la plage|Strandgrill|海辺のグリル|Grelha da Praia
Scene_Name_Stage3|Farm Kitchen|农场厨房|農場廚房|Cuisine de la ferme|Hofküche|農場キッチン|Cozinha da Fazenda
Scene_Name_Stage4|City Bistro|都市小馆|都市小館|Bistrot urbain|Stadtbistro|シティビストロ|Bistrô da Cidade
Scene_Name_Stage5|Mountain Lodge|山间小屋|山間小屋|Chalet de montagne|Berghütte|山小屋|Chalé da Montanha
Scene_Name_Stage6|Desert Oasis|沙漠绿洲|沙漠綠洲|Oasis du désert|Wüstenoase|砂漠のオアシス|Oásis do Deserto
Scene_Name_Stage7|Snow Cabin|雪地木屋|雪地木屋|Refuge des neiges|Schneehütte|雪のキャビン|Cabana na Neve
Scene_Name_Stage8|Sky Tower|云端塔楼|雲端塔樓|Tour céleste|Himmelsturm|スカイタワー|Torre do Céu
Burger_Name_101|Classic Burger|经典汉堡|經典漢堡|Burger classique|Klassik-Burger|クラシックバーガー|Burger Clássico
Burger_Name_102|Sunrise Egg|日出蛋堡|日出蛋堡|Burger aurore|Sonnenaufgang-Ei|朝焼けエッグ|Ovo do Amanhecer
Burger_Name_103|Mushroom Ham|蘑菇火腿堡|蘑菇火腿堡|Jambon champignons|Pilz-Schinken|マッシュルームハム|Presunto com Cogumelos
Burger_Name_104|Bacon Stack|培根叠叠堡|培根疊疊堡|Pile de bacon|Bacon-Turm|ベーコンスタック|Torre de Bacon
Burger_Name_105|Sausage Melt|芝士香肠堡|芝士香腸堡|Saucisse fondante|Würstchen-Schmelz|ソーセージメルト|Linguiça Derretida
Burger_Name_106|Diner Deluxe|餐馆豪华堡|餐館豪華堡|Deluxe du snack|Imbiss-Deluxe|ダイナーデラックス|Deluxe da Casa
Burger_Name_1|Double Diner|双层餐馆堡|雙層餐館堡|Double snack|Doppel-Imbiss|ダブルダイナー|Duplo da Casa
Burger_Name_201|Sunny Ham|阳光火腿堡|陽光火腿堡|Jambon soleil|Sonnen-Schinken|サニーハム|Presunto Ensolarado
Burger_Name_202|Beach Beef|沙滩牛肉堡|沙灘牛肉堡|Bœuf de la plage|Strand-Rind|ビーチビーフ|Carne da Praia
Burger_Name_203|Sea Breeze|海风蛋堡|海風蛋堡|Brise marine|Meeresbrise|シーブリーズ|Brisa do Mar
Burger_Name_204|Harbor Onion|港湾洋葱堡|港灣洋蔥堡|Oignon du port|Hafen-Zwiebel|ハーバーオニオン|Cebola do Porto
Burger_Name_205|Surf Bacon|冲浪培根堡|衝浪培根堡|Bacon surf|Surf-Bacon|サーフベーコン|Bacon Surfista
Burger_Name_206|Captain's Tower|船长高塔堡|船長高塔堡|Tour du capitaine|Kapitänsturm|キャプテンタワー|Torre do Capitão
Burger_Name_2|Tidal Wave|巨浪堡|巨浪堡|Raz-de-marée|Flutwelle|ビッグウェーブ|Onda Gigante
Burger_Name_301|Farmhouse Sausage|农舍香肠堡|農舍香腸堡|Saucisse fermière|Bauernhof-Wurst|ファームソーセージ|Linguiça da Roça
Burger_Name_302|Barn Bacon|谷仓培根堡|穀倉培根堡|Bacon de la grange|Scheunen-Bacon|バーンベーコン|Bacon do Celeiro
Burger_Name_303|Harvest Beef|丰收牛肉堡|豐收牛肉堡|Bœuf des moissons|Ernte-Rind|ハーベストビーフ|Carne da Colheita
Burger_Name_304|Garden Egg|菜园蛋堡|菜園蛋堡|Œuf du potager|Garten-Ei|ガーデンエッグ|Ovo da Horta
Burger_Name_305|Country Ham|乡村火腿堡|鄉村火腿堡|Jambon de campagne|Land-Schinken|カントリーハム|Presunto Caipira
Burger_Name_306|Farmer's Feast|农夫盛宴堡|農夫盛宴堡|Festin du fermier|Bauernschmaus|農夫のごちそう|Banquete do Fazendeiro
Burger_Name_3|Tractor Titan|拖拉机巨无霸|拖拉機巨無霸|Titan du tracteur|Traktor-Titan|トラクタータイタン|Trator Titã
Burger_Name_401|Metro Egg|地铁蛋堡|地鐵蛋堡|Œuf métro|Metro-Ei|メトロエッグ|Ovo do Metrô
Burger_Name_402|Avenue Ham|大道火腿堡|大道火腿堡|Jambon avenue|Allee-Schinken|アベニューハム|Presunto da Avenida
Burger_Name_403|Subway Sausage|街巷香肠堡|街巷香腸堡|Saucisse de la rue|Gassen-Wurst|ストリートソーセージ|Linguiça da Rua
Burger_Name_404|Downtown Beef|市中心牛肉堡|市中心牛肉堡|Bœuf du centre|Innenstadt-Rind|ダウンタウンビーフ|Carne do Centro
Burger_Name_405|Uptown Bacon|上城培根堡|上城培根堡|Bacon chic|Nobel-Bacon|アップタウンベーコン|Bacon Chique
Burger_Name_406|Skyline Supreme|天际线至尊堡|天際線至尊堡|Suprême des toits|Skyline-Supreme|スカイラインスプリーム|Supremo do Horizonte
Burger_Name_4|Rush Hour|高峰巨堡|尖峰巨堡|Heure de pointe|Stoßzeit|ラッシュアワー|Hora do Rush
Burger_Name_501|Summit Beef|山顶牛肉堡|山頂牛肉堡|Bœuf du sommet|Gipfel-Rind|サミットビーフ|Carne do Cume
Burger_Name_502|Trail Sausage|山径香肠堡|山徑香腸堡|Saucisse du sentier|Wanderwurst|トレイルソーセージ|Linguiça da Trilha
Burger_Name_503|Campfire Bacon|篝火培根堡|篝火培根堡|Bacon feu de camp|Lagerfeuer-Bacon|キャンプファイアベーコン|Bacon da Fogueira
Burger_Name_504|Alpine Ham|高山火腿堡|高山火腿堡|Jambon alpin|Alpen-Schinken|アルペンハム|Presunto Alpino
Burger_Name_505|Valley Egg|山谷蛋堡|山谷蛋堡|Œuf de la vallée|Tal-Ei|バレーエッグ|Ovo do Vale
Burger_Name_506|Peak Stack|巅峰叠叠堡|巔峰疊疊堡|Pile des cimes|Gipfelturm|ピークスタック|Torre do Pico
Burger_Name_5|Avalanche|雪崩巨堡|雪崩巨堡|Avalanche|Lawine|アバランチ|Avalanche
Burger_Name_601|Dune Bacon|沙丘培根堡|沙丘培根堡|Bacon des dunes|Dünen-Bacon|デューンベーコン|Bacon das Dunas
Burger_Name_602|Cactus Beef|仙人掌牛肉堡|仙人掌牛肉堡|Bœuf cactus|Kaktus-Rind|カクタスビーフ|Carne do Cacto
Burger_Name_603|Mirage Ham|海市蜃楼火腿堡|海市蜃樓火腿堡|Jambon mirage|Fata-Morgana-Schinken|ミラージュハム|Presunto Miragem
Burger_Name_604|Sandstorm Sausage|沙暴香肠堡|沙暴香腸堡|Saucisse tempête|Sandsturm-Wurst|サンドストームソーセージ|Linguiça Tempestade
Burger_Name_605|Sunset Egg|落日蛋堡|落日蛋堡|Œuf couchant|Abendrot-Ei|サンセットエッグ|Ovo do Pôr do Sol
Burger_Name_606|Oasis Royale|绿洲皇家堡|綠洲皇家堡|Royal de l'oasis|Oasen-Royal|オアシスロワイヤル|Real do Oásis
Burger_Name_6|Sun King|太阳王巨堡|太陽王巨堡|Roi Soleil|Sonnenkönig|サンキング|Rei Sol
Burger_Name_701|Frosty Ham|霜冻火腿堡|霜凍火腿堡|Jambon givré|Frost-Schinken|フロスティハム|Presunto Gelado
Burger_Name_702|Snowflake Egg|雪花蛋堡|雪花蛋堡|Œuf flocon|Schneeflocken-Ei|スノーフレークエッグ|Ovo Floco de Neve
Burger_Name_703|Igloo Beef|冰屋牛肉堡|冰屋牛肉堡|Bœuf igloo|Iglu-Rind|イグルービーフ|Carne do Iglu
Burger_Name_704|Blizzard Bacon|暴雪培根堡|暴雪培根堡|Bacon blizzard|Schneesturm-Bacon|ブリザードベーコン|Bacon Nevasca
Burger_Name_705|Polar Sausage|极地香肠堡|極地香腸堡|Saucisse polaire|Polar-Wurst|ポーラーソーセージ|Linguiça Polar
Burger_Name_706|Aurora Tower|极光高塔堡|極光高塔堡|Tour aurore|Polarlicht-Turm|オーロラタワー|Torre Aurora
Burger_Name_7|Yeti Giant|雪人巨堡|雪人巨堡|Géant yéti|Yeti-Riese|イエティジャイアント|Gigante Yeti
Burger_Name_801|Cloud Sausage|云朵香肠堡|雲朵香腸堡|Saucisse nuage|Wolken-Wurst|クラウドソーセージ|Linguiça Nuvem
Burger_Name_802|Comet Bacon|彗星培根堡|彗星培根堡|Bacon comète|Kometen-Bacon|コメットベーコン|Bacon Cometa
Burger_Name_803|Star Egg|星星蛋堡|星星蛋堡|Œuf étoile|Sternen-Ei|スターエッグ|Ovo Estrela
Burger_Name_804|Orbit Ham|轨道火腿堡|軌道火腿堡|Jambon orbite|Orbit-Schinken|オービットハム|Presunto Órbita
Burger_Name_805|Rocket Beef|火箭牛肉堡|火箭牛肉堡|Bœuf fusée|Raketen-Rind|ロケットビーフ|Carne Foguete
Burger_Name_806|Galaxy Grand|银河至尊堡|銀河至尊堡|Grand galactique|Galaxie-Grand|ギャラクシーグランド|Grande Galáxia
Burger_Name_8|Cosmic Crown|宇宙王冠堡|宇宙王冠堡|Couronne cosmique|Kosmos-Krone|コズミッククラウン|Coroa Cósmica
Material_Name_100|Bottom Bun|底层面包|底層麵包|Pain du bas|Unteres Brötchen|下のバンズ|Pão de Baixo
Material_Name_101|Sesame Bun|芝麻面包|芝麻麵包|Pain sésame|Sesambrötchen|ごまバンズ|Pão de Gergelim
Material_Name_201|Cracked Wheat Bun|碎麦面包|碎麥麵包|Pain au blé concassé|Schrotbrötchen|割り麦バンズ|Pão de Trigo Partido
Material_Name_301|Butter Bun|黄油面包|奶油麵包|Pain au beurre|Butterbrötchen|バターバンズ|Pão de Manteiga
Material_Name_401|Whole Wheat Bun|全麦面包|全麥麵包|Pain complet|Vollkornbrötchen|全粒粉バンズ|Pão Integral
Material_Name_501|Crispy Bun|脆皮面包|脆皮麵包|Pain croustillant|Knusperbrötchen|クリスピーバンズ|Pão Crocante
Material_Name_601|Brioche Bun|布里欧面包|布里歐麵包|Pain brioché|Briochebrötchen|ブリオッシュバンズ|Pão Brioche
Material_Name_701|Farmer's Bun|农家面包|農家麵包|Pain paysan|Bauernbrötchen|農家のバンズ|Pão Caseiro
Material_Name_801|Golden Bun|金色面包|金色麵包|Pain doré|Goldbrötchen|ゴールドバンズ|Pão Dourado
Material_Name_10101|Fried Egg|煎蛋|煎蛋|Œuf au plat|Spiegelei|目玉焼き|Ovo Frito
Material_Name_10201|Bacon|培根|培根|Bacon|Bacon|ベーコン|Bacon
Material_Name_10202|Sausage|香肠|香腸|Saucisse|Würstchen|ソーセージ|Linguiça
Material_Name_10301|Beef Patty|牛肉饼|牛肉餅|Steak haché|Rindfleisch-Patty|ビーフパティ|Hambúrguer de Carne
Material_Name_10302|Ham|火腿|火腿|Jambon|Schinken|ハム|Presunto
Material_Name_20101|Cheddar|切达芝士|切達起司|Cheddar|Cheddar|チェダーチーズ|Cheddar
Material_Name_20102|Swiss Cheese|瑞士芝士|瑞士起司|Emmental|Emmentaler|スイスチーズ|Queijo Suíço
Material_Name_20201|Lettuce|生菜|生菜|Laitue|Salat|レタス|Alface
Material_Name_20202|Pickles|酸黄瓜|酸黃瓜|Cornichons|Gurken|ピクルス|Picles
Material_Name_20203|Mushrooms|蘑菇|蘑菇|Champignons|Pilze|マッシュルーム|Cogumelos
Material_Name_20301|Tomato|番茄|番茄|Tomate|Tomate|トマト|Tomate
Material_Name_20302|Onion|洋葱|洋蔥|Oignon|Zwiebel|オニオン|Cebola
Material_Name_90001|Diner Crown Bun|餐馆王冠面包|餐館王冠麵包|Pain couronne du snack|Imbiss-Kronenbrötchen|ダイナークラウンバンズ|Pão Coroa da Casa
Material_Name_90011|Wave Bun|海浪面包|海浪麵包|Pain vague|Wellenbrötchen|ウェーブバンズ|Pão Onda
Material_Name_90021|Tractor Bun|拖拉机面包|拖拉機麵包|Pain tracteur|Traktorbrötchen|トラクターバンズ|Pão Trator
Material_Name_90031|City Star Bun|城市之星面包|城市之星麵包|Pain étoile de la ville|Stadtstern-Brötchen|シティスターバンズ|Pão Estrela da Cidade
Material_Name_90041|Snowcap Bun|雪顶面包|雪頂麵包|Pain cime enneigée|Schneegipfel-Brötchen|スノーキャップバンズ|Pão Pico Nevado
Material_Name_90051|Sun Bun|太阳面包|太陽麵包|Pain soleil|Sonnenbrötchen|サンバンズ|Pão Sol
Material_Name_90061|Frost Bun|冰霜面包|冰霜麵包|Pain givre|Frostbrötchen|フロストバンズ|Pão Geada
Material_Name_90071|Cosmic Bun|宇宙面包|宇宙麵包|Pain cosmique|Kosmosbrötchen|コズミックバンズ|Pão Cósmico
Task_Desc_PlayerLevel|Reach level {[Int]}|达到等级{[Int]}|達到等級{[Int]}|Atteindre le niveau {[Int]}|Erreiche Level {[Int]}|レベル{[Int]}に到達|Alcance o nível {[Int]}
Task_Desc_PriceLevel|{[0:String]}: price to Lv.{[1:Int]}|{[0:String]}：价格升到Lv.{[1:Int]}|{[0:String]}：價格升到Lv.{[1:Int]}|{[0:String]} : prix au niv. {[1:Int]}|{[0:String]}: Preis auf Lv.{[1:Int]}|{[0:String]}：価格をLv.{[1:Int]}に|{[0:String]}: preço no Nv.{[1:Int]}
Task_Desc_SpeedLevel|{[0:String]}: speed to Lv.{[1:Int]}|{[0:String]}：速度升到Lv.{[1:Int]}|{[0:String]}：速度升到Lv.{[1:Int]}|{[0:String]} : vitesse au niv. {[1:Int]}|{[0:String]}: Tempo auf Lv.{[1:Int]}|{[0:String]}：スピードをLv.{[1:Int]}に|{[0:String]}: velocidade no Nv.{[1:Int]}
Task_Desc_CustomerLevel|{[0:String]}: guests to Lv.{[1:Int]}|{[0:String]}：客流升到Lv.{[1:Int]}|{[0:String]}：客流升到Lv.{[1:Int]}|{[0:String]} : clients au niv. {[1:Int]}|{[0:String]}: Gäste auf Lv.{[1:Int]}|{[0:String]}：お客さんをLv.{[1:Int]}に|{[0:String]}: clientes no Nv.{[1:Int]}
Task_Desc_BurgerLevel|Upgrade {[0:String]} to Lv.{[1:Int]}|将{[0:String]}升到Lv.{[1:Int]}|將{[0:String]}升到Lv.{[1:Int]}|Améliorer {[0:String]} au niv. {[1:Int]}|{[0:String]} auf Lv.{[1:Int]} bringen|{[0:String]}をLv.{[1:Int]}に強化|Melhore {[0:String]} ao Nv.{[1:Int]}
Task_Desc_Vip|Welcome {[Int]} VIP guests|接待{[Int]}位VIP客人|接待{[Int]}位VIP客人|Accueillir {[Int]} clients VIP|Empfange {[Int]} VIP-Gäste|VIP客を{[Int]}人おもてなし|Receba {[Int]} clientes VIP
Task_Desc_SuperBurger|Start {[Int]} super burger rushes|开启{[Int]}次超级汉堡狂潮|開啟{[Int]}次超級漢堡狂潮|Lancer {[Int]} rushs de super burgers|Starte {[Int]} Superburger-Runden|スーパーバーガーラッシュを{[Int]}回|Faça {[Int]} rodadas de super burger
Tool_Name_1|Quick Cook|快速烹饪|快速烹飪|Cuisson éclair|Schnellkochen|スピード調理|Preparo Rápido
Tool_Name_2|Golden Touch|点金术|點金術|Touche dorée|Goldhand|ゴールドタッチ|Toque Dourado
Tool_Name_3|VIP Platter|VIP拼盘|VIP拼盤|Plateau VIP|VIP-Platte|VIPプレート|Bandeja VIP
Tool_Name_4|Turbo Belt|极速传送带|極速輸送帶|Tapis turbo|Turboband|ターボベルト|Esteira Turbo
Tool_Desc_1|All stations cook faster for a while.|所有工作台暂时加速烹饪。|所有工作台暫時加速烹飪。|Toutes les stations cuisinent plus vite un moment.|Alle Stationen kochen eine Weile schneller.|しばらく全ステーションの調理が速くなる。|Todas as estações cozinham mais rápido por um tempo.
Tool_Desc_2|Every burger comes out golden for a while.|一段时间内所有汉堡都是金色的。|一段時間內所有漢堡都是金色的。|Tous les burgers sortent dorés un moment.|Eine Weile wird jeder Burger golden.|しばらく全バーガーがゴールドに。|Todo burger sai dourado por um tempo.
Tool_Desc_3|Sends super burgers straight to the boss.|直接把超级汉堡送给Boss。|直接把超級漢堡送給Boss。|Envoie des super burgers droit au boss.|Schickt Superburger direkt zum Boss.|スーパーバーガーをボスに直送。|Manda super burgers direto ao chefão.
Tool_Desc_4|The belts run at full speed for a while.|传送带暂时全速运转。|輸送帶暫時全速運轉。|Les tapis tournent à fond un moment.|Die Bänder laufen eine Weile auf Hochtouren.|しばらくベルトが全速力に。|As esteiras aceleram ao máximo por um tempo.
Achieve_Desc_101|Serve burgers|出餐汉堡|出餐漢堡|Servir des burgers|Burger servieren|バーガーを提供|Sirva burgers
Achieve_Desc_102|Serve golden burgers|出餐金汉堡|出餐金漢堡|Servir des burgers dorés|Goldene Burger servieren|ゴールドバーガーを提供|Sirva burgers dourados
Achieve_Desc_103|Bring burgers to level 50|汉堡升到50级|漢堡升到50級|Burgers au niveau 50|Burger auf Level 50 bringen|バーガーをLv.50に|Burgers no nível 50
Achieve_Desc_104|Make the Double Diner|制作双层餐馆堡|製作雙層餐館堡|Préparer le Double snack|Doppel-Imbiss zubereiten|ダブルダイナーを作る|Prepare o Duplo da Casa
Achieve_Desc_105|Make the Tidal Wave|制作巨浪堡|製作巨浪堡|Préparer le Raz-de-marée|Flutwelle zubereiten|ビッグウェーブを作る|Prepare a Onda Gigante
Achieve_Desc_106|Make the Tractor Titan|制作拖拉机巨无霸|製作拖拉機巨無霸|Préparer le Titan du tracteur|Traktor-Titan zubereiten|トラクタータイタンを作る|Prepare o Trator Titã
Achieve_Desc_107|Make the Rush Hour|制作高峰巨堡|製作尖峰巨堡|Préparer l'Heure de pointe|Stoßzeit zubereiten|ラッシュアワーを作る|Prepare o Hora do Rush
Achieve_Desc_108|Make the Avalanche|制作雪崩巨堡|製作雪崩巨堡|Préparer l'Avalanche|Lawine zubereiten|アバランチを作る|Prepare o Avalanche
Achieve_Desc_109|Make the Sun King|制作太阳王巨堡|製作太陽王巨堡|Préparer le Roi Soleil|Sonnenkönig zubereiten|サンキングを作る|Prepare o Rei Sol
Achieve_Desc_110|Make the Yeti Giant|制作雪人巨堡|製作雪人巨堡|Préparer le Géant yéti|Yeti-Riese zubereiten|イエティジャイアントを作る|Prepare o Gigante Yeti
Achieve_Desc_111|Make the Cosmic Crown|制作宇宙王冠堡|製作宇宙王冠堡|Préparer la Couronne cosmique|Kosmos-Krone zubereiten|コズミッククラウンを作る|Prepare a Coroa Cósmica
Achieve_Desc_201|Earn coins|赚取金币|賺取金幣|Gagner des pièces|Münzen verdienen|コインを稼ぐ|Ganhe moedas
Achieve_Desc_202|Collect diamonds|收集钻石|收集鑽石|Récolter des diamants|Diamanten sammeln|ダイヤを集める|Junte diamantes
Achieve_Desc_203|Run x5 income boosts (minutes)|使用5倍收入加成（分钟）|使用5倍收入加成（分鐘）|Bonus de revenus x5 (minutes)|x5-Einnahmenboost (Minuten)|収入5倍ブースト（分）|Bônus de renda x5 (minutos)
Achieve_Desc_204|Run x2 income boosts (minutes)|使用2倍收入加成（分钟）|使用2倍收入加成（分鐘）|Bonus de revenus x2 (minutes)|x2-Einnahmenboost (Minuten)|収入2倍ブースト（分）|Bônus de renda x2 (minutos)
Achieve_Desc_205|Collect full offline earnings|领取满额离线收益|領取滿額離線收益|Gains hors ligne complets|Volle Offline-Einnahmen|オフライン収益を満額受け取る|Ganhos offline completos
Achieve_Desc_206|Open the restaurant on different days|在不同日子开店|在不同日子開店|Ouvrir le restaurant plusieurs jours|An verschiedenen Tagen öffnen|別々の日に開店する|Abra o restaurante em dias diferentes
Achieve_Desc_207|Make a purchase|完成一次购买|完成一次購買|Faire un achat|Einen Kauf tätigen|購入する|Faça uma compra
Achieve_Desc_208|Get the new-player gift|获得新手礼包|獲得新手禮包|Obtenir le cadeau de bienvenue|Willkommensgeschenk holen|初心者ギフトを入手|Pegue o presente de boas-vindas
Achieve_Desc_301|Speed up the belts by tapping|点击加速传送带|點擊加速輸送帶|Accélérer les tapis en touchant|Bänder per Tippen beschleunigen|タップでベルトを加速|Acelere as esteiras tocando
Achieve_Desc_302|Finish the tutorial|完成新手教程|完成新手教學|Terminer le tutoriel|Tutorial abschließen|チュートリアルを完了|Conclua o tutorial
Achieve_Desc_303|Unlock restaurants|解锁餐厅|解鎖餐廳|Débloquer des restaurants|Restaurants freischalten|レストランを解放|Desbloqueie restaurantes
Achieve_Desc_304|Open work stations|开放工作台|開放工作台|Ouvrir des stations|Stationen eröffnen|ステーションを解放|Abra estações
Achieve_Desc_305|Max all upgrades in Corner Diner|街角餐馆升级全满|街角餐館升級全滿|Tout au max : Snack du coin|Eckimbiss voll ausbauen|街角ダイナーを全強化|Tudo no máximo: Lanchonete da Esquina
Achieve_Desc_306|Max all upgrades in Seaside Grill|海滨烧烤升级全满|海濱燒烤升級全滿|Tout au max : Grill de la plage|Strandgrill voll ausbauen|海辺のグリルを全強化|Tudo no máximo: Grelha da Praia
Achieve_Desc_307|Max all upgrades in Farm Kitchen|农场厨房升级全满|農場廚房升級全滿|Tout au max : Cuisine de la ferme|Hofküche voll ausbauen|農場キッチンを全強化|Tudo no máximo: Cozinha da Fazenda
Achieve_Desc_308|Max all upgrades in City Bistro|都市小馆升级全满|都市小館升級全滿|Tout au max : Bistrot urbain|Stadtbistro voll ausbauen|シティビストロを全強化|Tudo no máximo: Bistrô da Cidade
Achieve_Desc_309|Max all upgrades in Mountain Lodge|山间小屋升级全满|山間小屋升級全滿|Tout au max : Chalet de montagne|Berghütte voll ausbauen|山小屋を全強化|Tudo no máximo: Chalé da Montanha
Achieve_Desc_310|Max all upgrades in Desert Oasis|沙漠绿洲升级全满|沙漠綠洲升級全滿|Tout au max : Oasis du désert|Wüstenoase voll ausbauen|砂漠のオアシスを全強化|Tudo no máximo: Oásis do Deserto
Achieve_Desc_311|Max all upgrades in Snow Cabin|雪地木屋升级全满|雪地木屋升級全滿|Tout au max : Refuge des neiges|Schneehütte voll ausbauen|雪のキャビンを全強化|Tudo no máximo: Cabana na Neve
Achieve_Desc_312|Max all upgrades in Sky Tower|云端塔楼升级全满|雲端塔樓升級全滿|Tout au max : Tour céleste|Himmelsturm voll ausbauen|スカイタワーを全強化|Tudo no máximo: Torre do Céu
Achieve_Desc_313|Serve the Tourist|招待游客|招待遊客|Servir le Touriste|Den Touristen bedienen|観光客をおもてなし|Atenda o Turista
Achieve_Desc_314|Serve the Chef Critic|招待美食评论家|招待美食評論家|Servir le Critique|Den Kritiker bedienen|料理評論家をおもてなし|Atenda o Crítico
Achieve_Desc_315|Serve the Sailor|招待水手|招待水手|Servir le Marin|Den Matrosen bedienen|船乗りをおもてなし|Atenda o Marinheiro
Achieve_Desc_316|Serve the Farmer|招待农夫|招待農夫|Servir le Fermier|Den Bauern bedienen|農夫をおもてなし|Atenda o Fazendeiro
Achieve_Desc_317|Serve the Tycoon|招待大亨|招待大亨|Servir le Magnat|Den Tycoon bedienen|大富豪をおもてなし|Atenda o Magnata
Achieve_Desc_318|Serve the Mountaineer|招待登山家|招待登山家|Servir l'Alpiniste|Den Bergsteiger bedienen|登山家をおもてなし|Atenda o Alpinista
Achieve_Desc_319|Serve the Explorer|招待探险家|招待探險家|Servir l'Explorateur|Den Entdecker bedienen|探検家をおもてなし|Atenda o Explorador
Achieve_Desc_320|Serve the Ice Skater|招待滑冰选手|招待滑冰選手|Servir la Patineuse|Die Eisläuferin bedienen|スケーターをおもてなし|Atenda a Patinadora
Achieve_Desc_321|Serve the Astronaut|招待宇航员|招待太空人|Servir l'Astronaute|Den Astronauten bedienen|宇宙飛行士をおもてなし|Atenda o Astronauta
Achieve_Desc_322|Tap the flag|点击旗子|點擊旗子|Toucher le drapeau|Auf die Fahne tippen|旗をタップ|Toque na bandeira
Achieve_Desc_323|Complete every achievement|完成所有成就|完成所有成就|Réussir tous les succès|Alle Erfolge schaffen|全実績を達成|Conclua todas as conquistas
Title_Burger|Burger|汉堡|漢堡|Burger|Burger|バーガー|Burger
Title_Shop|Shop|商店|商店|Boutique|Shop|ショップ|Loja
Title_Task|Tasks|任务|任務|Missions|Aufgaben|タスク|Tarefas
Title_Achievement|Achievements|成就|成就|Succès|Erfolge|実績|Conquistas
Title_SwitchScene|Restaurants|餐厅|餐廳|Restaurants|Restaurants|レストラン|Restaurantes
Title_LevelUp|Level Up!|升级啦！|升級啦！|Niveau supérieur !|Level-up!|レベルアップ！|Subiu de nível!
Title_Offline|Welcome Back!|欢迎回来！|歡迎回來！|Bon retour !|Willkommen zurück!|おかえりなさい！|Bem-vindo de volta!
Title_Pause|Paused|暂停|暫停|Pause|Pause|一時停止|Pausado
Title_Review|Enjoying the Game?|喜欢这款游戏吗？|喜歡這款遊戲嗎？|Le jeu vous plaît ?|Gefällt dir das Spiel?|ゲームは楽しい？|Curtindo o jogo?
Title_AdEarning|Double Income|双倍收入|雙倍收入|Revenus doublés|Doppelte Einnahmen|収入2倍|Renda Dobrada
Title_NewGift|Welcome Gift|新手礼包|新手禮包|Cadeau de bienvenue|Willkommensgeschenk|初心者ギフト|Presente de Boas-vindas
Title_Boss|Boss Challenge|Boss挑战|Boss挑戰|Défi du boss|Boss-Duell|ボスチャレンジ|Desafio do Chefão
Title_Collection|Collection|收藏|收藏|Collection|Sammlung|コレクション|Coleção
Burger_Price|Price|售价|售價|Prix|Preis|価格|Preço
Burger_Time|Cook time|烹饪时间|烹飪時間|Cuisson|Kochzeit|調理時間|Preparo
Burger_Materials|Toppings|配料|配料|Garnitures|Zutaten|トッピング|Ingredientes
Burger_Unlock_Level|Opens at Lv.{[Int]}|Lv.{[Int]}开放|Lv.{[Int]}開放|Ouvre au niv. {[Int]}|Ab Lv.{[Int]}|Lv.{[Int]}で解放|Abre no Nv.{[Int]}
Button_Upgrade|Upgrade|升级|升級|Améliorer|Verbessern|強化|Melhorar
Button_Collect|Collect|收下|收下|Encaisser|Einsammeln|受け取る|Coletar
Button_Triple|Collect x3|三倍领取|三倍領取|Encaisser x3|x3 einsammeln|3倍で受け取る|Coletar x3
Button_Resume|Resume|继续|繼續|Reprendre|Weiter|再開|Continuar
Button_Quit|Give Up|放弃|放棄|Abandonner|Aufgeben|あきらめる|Desistir
Button_Submit|Submit|提交|提交|Envoyer|Senden|送信|Enviar
Button_Start|Start|开始|開始|Commencer|Start|スタート|Começar
Button_Buy|Buy|购买|購買|Acheter|Kaufen|購入|Comprar
Button_Free|Free|免费|免費|Gratuit|Gratis|無料|Grátis
Button_Watch|Watch Video|观看视频|觀看影片|Voir la vidéo|Video ansehen|動画を見る|Ver Vídeo
Button_Unlock|Unlock|解锁|解鎖|Débloquer|Freischalten|解放|Desbloquear
Tip_Max|MAX|已满|已滿|MAX|MAX|MAX|MÁX
Shop_Tab_Selected|Featured|精选|精選|À la une|Empfohlen|おすすめ|Destaques
Shop_Tab_Shop|Shop|商店|商店|Boutique|Shop|ショップ|Loja
Shop_LobbyManager|Lobby Manager|大堂经理|大堂經理|Gérant de salle|Saalchef|ホールマネージャー|Gerente do Salão
Shop_LobbyManager_Des|Burgers pay more, always.|汉堡收入永久提升。|漢堡收入永久提升。|Les burgers rapportent plus, pour toujours.|Burger bringen dauerhaft mehr.|バーガーの収入がずっとアップ。|Burgers rendem mais para sempre.
Shop_DutyManager|Night Manager|夜班经理|夜班經理|Gérant de nuit|Nachtchef|夜間マネージャー|Gerente Noturno
Shop_DutyManager_Des|More offline earnings, always.|离线收益永久提升。|離線收益永久提升。|Plus de gains hors ligne, pour toujours.|Dauerhaft mehr Offline-Einnahmen.|オフライン収益がずっとアップ。|Mais ganhos offline para sempre.
Shop_FreeDiamonds|Free Diamonds|免费钻石|免費鑽石|Diamants gratuits|Gratis-Diamanten|無料ダイヤ|Diamantes Grátis
Shop_FreeDiamonds_More|Come back tomorrow!|明天再来吧！|明天再來吧！|Revenez demain !|Komm morgen wieder!|また明日！|Volte amanhã!
Shop_Earning|Income Boost|收入加成|收入加成|Bonus de revenus|Einnahmenboost|収入ブースト|Bônus de Renda
Shop_Operating|Running|生效中|生效中|En cours|Läuft|発動中|Ativo
Shop_SuperBurger|Super Burgers|超级汉堡|超級漢堡|Super burgers|Superburger|スーパーバーガー|Super Burgers
Shop_VipCustomer|VIP Guests|VIP客人|VIP客人|Clients VIP|VIP-Gäste|VIP客|Clientes VIP
Shop_CoinsSmall|Bag of Coins|一袋金币|一袋金幣|Sac de pièces|Münzbeutel|コイン袋|Saco de Moedas
Shop_CoinsLarge|Chest of Coins|一箱金币|一箱金幣|Coffre de pièces|Münztruhe|コイン箱|Baú de Moedas
Achieve_Tab_Burger|Burgers|汉堡|漢堡|Burgers|Burger|バーガー|Burgers
Achieve_Tab_Income|Income|收入|收入|Revenus|Einnahmen|収入|Renda
Achieve_Tab_Challenge|Challenges|挑战|挑戰|Défis|Duelle|チャレンジ|Desafios
Task_Completed|All tasks done. Great job!|任务全部完成，干得好！|任務全部完成，做得好！|Toutes les missions sont faites. Bravo !|Alle Aufgaben erledigt. Super!|全タスク完了！お見事！|Todas as tarefas feitas. Mandou bem!
Scene_Current|Here now|当前|當前|Ici|Hier|現在地|Aqui
Scene_Locked|Locked|未解锁|未解鎖|Verrouillé|Gesperrt|未解放|Bloqueado
Scene_Stations|Stations|工作台|工作台|Stations|Stationen|ステーション|Estações
Scene_Stars|Stars|星星|星星|Étoiles|Sterne|星|Estrelas
LevelUp_Reward|Level reward|升级奖励|升級獎勵|Récompense de niveau|Level-Belohnung|レベル報酬|Prêmio de nível
Offline_Tip|Your staff kept cooking while you were away.|你不在时，员工们一直在忙碌。|你不在時，員工們一直在忙碌。|Votre équipe a cuisiné pendant votre absence.|Dein Team hat weitergekocht.|留守中もスタッフが働いていました。|Sua equipe cozinhou enquanto você estava fora.
Pause_Tip|Give up the challenge?|要放弃挑战吗？|要放棄挑戰嗎？|Abandonner le défi ?|Herausforderung aufgeben?|チャレンジをあきらめる？|Desistir do desafio?
Review_Tip|Rate us with the stars!|给我们打个星吧！|給我們打個星吧！|Notez-nous avec les étoiles !|Bewerte uns mit Sternen!|星で評価してね！|Avalie com estrelas!
NewGift_Tip|Diamonds and no more ads!|钻石大礼，告别广告！|鑽石大禮，告別廣告！|Des diamants et plus de pubs !|Diamanten und keine Werbung!|ダイヤ＆広告なし！|Diamantes e sem anúncios!
Boss_Victory|Victory!|胜利！|勝利！|Victoire !|Sieg!|勝利！|Vitória!
Boss_Lose|Time's up!|时间到！|時間到！|Temps écoulé !|Zeit um!|タイムアップ！|Acabou o tempo!
Boss_Rewards|Rewards|奖励|獎勵|Récompenses|Belohnungen|報酬|Prêmios
Boss_Cooldown|Next challenge in|下次挑战倒计时|下次挑戰倒數|Prochain défi dans|Nächstes Duell in|次のチャレンジまで|Próximo desafio em
Boss_AllCleared|Every boss here is beaten!|本餐厅的Boss已全部击败！|本餐廳的Boss已全部擊敗！|Tous les boss d'ici sont battus !|Alle Bosse hier besiegt!|ここのボスは全員撃破！|Todos os chefões daqui foram vencidos!
Boss_Next|Next restaurant|下一家餐厅|下一家餐廳|Restaurant suivant|Nächstes Restaurant|次のレストラン|Próximo restaurante
Boss_Target|Feed the boss before time runs out!|在时间结束前喂饱Boss！|在時間結束前餵飽Boss！|Rassasiez le boss avant la fin !|Mach den Boss satt, bevor die Zeit abläuft!|時間内にボスを満腹に！|Alimente o chefão antes do tempo acabar!
Loading|Loading...|加载中...|載入中...|Chargement...|Lädt...|読み込み中...|Carregando...
Setting_Language|Language|语言|語言|Langue|Sprache|言語|Idioma
"""


def parse():
    out = {}
    for line in TEXTS.strip("\n").split("\n"):
        cells = line.split("|")
        assert len(cells) == 8, line
        key = cells[0]
        assert key not in out, "duplicate key " + key
        en, zhs, zht, fr, de, ja, pt = cells[1:]
        out[key] = {"English": en, "ChineseSimplified": zhs, "ChineseTraditional": zht, "French": fr,
                    "German": de, "Japanese": ja, "PortugueseBrazil": pt}
    return out


def dictionaries(T, challenges):
    """Checks that every key the tables name has a text, then returns
    {language: {key: text}}."""
    entries = parse()
    needed = set()
    for r in T["Scene"].rows:
        needed.add(r[6])
    for r in T["Burger"].rows:
        needed.add(r[3])
    for r in T["Materail"].rows:
        needed.add(r[2])
    for r in T["Task"].rows:
        needed.add(r[6])
    for r in T["Acheive"].rows:
        needed.add(r[5])
    for r in T["ChallengeItem"].rows:
        needed.update((r[5], r[6]))
    missing = sorted(needed - set(entries))
    assert not missing, "keys without texts: %s" % missing
    return {lang: {k: v[lang] for k, v in entries.items()} for lang in LANGUAGES}


def placeholders(text):
    import re
    return sorted(re.findall(r"\{\[[^\]]*\]\}", text))


def check(dicts):
    keys = None
    for lang, d in dicts.items():
        assert keys is None or set(d) == keys, "key sets differ in " + lang
        keys = set(d)
        for k, v in d.items():
            assert k and v, (lang, k)
            assert placeholders(v) == placeholders(dicts["English"][k]), (lang, k, v)
            assert "\\" not in v, (lang, k)


def to_xml(dicts):
    out = {}
    for lang, d in dicts.items():
        lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<Dictionaries>",
                 '  <Dictionary Language="%s">' % lang]
        for k, v in d.items():
            lines.append('    <String Key=%s Value=%s/>' % (xml.sax.saxutils.quoteattr(k),
                                                         xml.sax.saxutils.quoteattr(v)))
        lines += ["  </Dictionary>", "</Dictionaries>", ""]
        out[lang] = "\n".join(lines)
    return out
